#include "services/AdsController.h"

#include <cstdio>
#include <utility>

#include "platform/Scene.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/system/ApplicationService.h"
#include "platform/system/ScreenService.h"
#include "platform/system/ScreenSize.h"
#include "platform/system/ads/AdRequest.h"
#include "platform/system/ads/AdService.h"
#include "platform/system/ads/TestAdUnits.h"

namespace pawpath {

using platform::AdSize;
using platform::ScreenOrientation;

AdsController* AdsController::instance = nullptr;

AdsController::AdsController()
    : idBannerTest(platform::TestAdUnits::banner), idFullTest(platform::TestAdUnits::interstitial) {}

AdsController::~AdsController() {
    // The ads go first: none of their events may outlive the handlers.
    bannerView.reset();
    interstitial.reset();
    shownInterstitial.reset();
    closedInterstitial.reset();
    if (instance == this) instance = nullptr;
}

void AdsController::Awake() {
    instance = this;
    if (platform::AdService* service = Service()) service->Initialize(appId);
    RequestBanner();
    RequestInterstitial();
}

void AdsController::Update() {
    if (closedInterstitial) closedInterstitial.reset();
}

platform::AdService* AdsController::Service() const { return GetScene().services.ads; }

void AdsController::Log(const std::string& line) const {
    if (platform::ApplicationService* app = GetScene().services.application) app->Log(line);
}

AdSize AdsController::GetBannerSize() const {
    const platform::AdService* service = Service();
    const platform::ScreenService* screen = GetScene().services.screen;
    if (!service || !screen || screen->GetOrientation() != ScreenOrientation::Portrait) return AdSize::Banner();
    float width = screen->GetSafeArea().width;
    if (width <= 0.0f) width = static_cast<float>(screen->GetWidth());
    float scale = service->GetDeviceScale();
    if (!(scale > 0.0f)) {
        // A device that reports no density would give a banner of no width
        // or of infinite width; one pixel per point is the safe reading.
        char line[96];
        std::snprintf(line, sizeof line, "ads: device scale %g is not positive; using 1", static_cast<double>(scale));
        Log(line);
        scale = 1.0f;
    }
    return service->GetAnchoredAdaptiveBannerSize(ScreenOrientation::Portrait, static_cast<int>(width / scale));
}

void AdsController::ApplyBannerWanted() {
    if (!bannerView) return;
    if (bannerWanted) bannerView->Show();
    else bannerView->Hide();
}

void AdsController::RequestBanner() {
    bannerView.reset();
    platform::AdService* service = Service();
    if (!service) return;
    bannerView = service->CreateBannerView(GetBannerUnit(), GetBannerSize(), platform::AdPosition::Bottom);
    if (!bannerView) return;
    bannerFailed = false;
    const std::uint64_t serial = ++bannerSerial;
    // Each handler checks that the event comes from the banner we hold now.
    auto mine = [this, serial] { return serial == bannerSerial; };
    platform::AdEvents& e = bannerView->events;
    e.onAdLoaded = [this, mine] {
        if (mine()) HandleAdLoaded();
    };
    e.onAdFailedToLoad = [this, mine](const std::string& message) {
        if (mine()) HandleAdFailedToLoad(message);
    };
    e.onAdOpening = [this, mine] {
        if (mine()) HandleAdOpened();
    };
    e.onAdClosed = [this, mine] {
        if (mine()) HandleAdClosed();
    };
    e.onAdLeavingApplication = [this, mine] {
        if (mine()) HandleAdLeftApplication();
    };
    // A banner made while the game wants none must not flash up on load.
    ApplyBannerWanted();
    platform::AdRequest request;
    for (const std::string& device : testDevices) request.AddTestDevice(device);
    bannerView->LoadAd(request);
}

void AdsController::RequestInterstitial() {
    interstitial.reset();
    platform::AdService* service = Service();
    if (!service) return;
    interstitial = service->CreateInterstitial(GetInterstitialUnit());
    if (!interstitial) return;
    const std::uint64_t serial = ++interstitialSerial;
    auto mine = [this, serial] { return serial == interstitialSerial || serial == shownSerial; };
    platform::AdEvents& e = interstitial->events;
    e.onAdLoaded = [this, mine] {
        if (mine()) HandleOnAdLoaded();
    };
    e.onAdFailedToLoad = [this, mine](const std::string& message) {
        if (mine()) HandleOnAdFailedToLoad(message);
    };
    e.onAdOpening = [this, mine] {
        if (mine()) HandleOnAdOpened();
    };
    e.onAdClosed = [this, mine, serial] {
        if (!mine()) return;
        HandleOnAdClosed();
        if (serial != shownSerial) return;
        // The shown ad is done: it goes at the next frame, not inside its
        // own event, and the next one is asked for unless one already is.
        closedInterstitial = std::move(shownInterstitial);
        shownSerial = 0;
        if (!interstitial) RequestInterstitial();
        for (const std::function<void()>& closed : onInterstitialClosed) {
            if (closed) closed();
        }
    };
    e.onAdLeavingApplication = [this, mine] {
        if (mine()) HandleOnAdLeavingApplication();
    };
    platform::AdRequest request;
    for (const std::string& device : testDevices) request.AddTestDevice(device);
    interstitial->LoadAd(request);
}

void AdsController::RequestAds() {
    RequestBanner();
    RequestInterstitial();
}

void AdsController::ShowBanner() {
    bannerWanted = true;
    // A banner that failed would stay empty for good: ask for a new one.
    if (bannerView && !bannerFailed) bannerView->Show();
    else RequestBanner();
}

void AdsController::HideBanner() {
    bannerWanted = false;
    if (bannerView) bannerView->Hide();
}

void AdsController::ShowInterstitialDelay(float timeDelay) { StartCoroutine(StartShowFull(timeDelay)); }

platform::Routine AdsController::StartShowFull(float timeDelay) {
    co_await platform::WaitForSeconds{timeDelay};
    // The player may have moved on within the delay (continue, try again):
    // an ad over a running level would cost them time. Home within the delay
    // is no level, so the ad the level's end earned still shows there.
    if (!isLevelUnderWay || isLevelUnderWay()) co_return;
    ShowInterstitial();
}

void AdsController::ShowInterstitial() {
    if (!interstitial) return;
    if (interstitial->IsLoaded()) {
        interstitial->Show();
        shownInterstitial = std::move(interstitial);
        shownSerial = interstitialSerial;
        // The next one is asked for when this one closes.
        return;
    }
    RequestInterstitial();
}

void AdsController::OnChangeRotation() {
    // The new banner is sized for the new shape and shows or hides as the
    // game last asked.
    RequestBanner();
    RequestInterstitial();
}

void AdsController::HandleAdLoaded() {
    Log("HandleAdLoaded event received");
    ApplyBannerWanted();
}

void AdsController::HandleAdFailedToLoad(const std::string& message) {
    Log("HandleFailedToReceiveAd event received with message banner: " + message);
    bannerFailed = true;
}

void AdsController::HandleAdOpened() { Log("HandleAdOpened event received"); }
void AdsController::HandleAdClosed() { Log("HandleAdClosed event received"); }
void AdsController::HandleAdLeftApplication() { Log("HandleAdLeftApplication event received"); }
void AdsController::HandleOnAdLoaded() { Log("HandleAdLoaded event received"); }

void AdsController::HandleOnAdFailedToLoad(const std::string& message) {
    Log("HandleFailedToReceiveAd event received with message full: " + message);
}

void AdsController::HandleOnAdOpened() { Log("HandleAdOpened event received"); }
void AdsController::HandleOnAdClosed() { Log("HandleAdClosed event received"); }
void AdsController::HandleOnAdLeavingApplication() { Log("HandleAdLeavingApplication event received"); }

}  // namespace pawpath
