// The game's two ads, a banner at the bottom of the screen and an
// interstitial between levels: requests, showing and hiding as play moves
// between levels and menus, and a rebuild when the screen turns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/system/ads/AdSize.h"
#include "platform/system/ads/BannerView.h"
#include "platform/system/ads/InterstitialAd.h"

namespace pawpath::platform {
class AdService;
}  // namespace pawpath::platform

namespace pawpath {

class AdsController : public platform::Component {
public:
    // The controller of the scene made last; none before one is created.
    static AdsController* Instance() { return instance; }

    bool TEST = true;         // serve the network's test units instead of the real ones
    std::string appId;
    std::string bannerId;
    std::string fullPanelId;
    // Devices that are always served test ads. One list for both kinds of
    // request, so a developer's phone never counts as a real impression.
    std::vector<std::string> testDevices{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"};
    // Whether a level is under way (the global state is Ingame); the scene
    // wires it to the game flow above. Unwired, no delayed ad shows.
    std::function<bool()> isLevelUnderWay;

    // Told when an interstitial the game showed has closed and the game is
    // in front again; the scene wires what must come back into view.
    std::vector<std::function<void()>> onInterstitialClosed;

    AdsController();
    ~AdsController() override;

    void Awake() override;
    void Update() override;

    void RequestAds();
    void ShowBanner();
    void HideBanner();
    // Shows a loaded interstitial after `timeDelay` scaled seconds, if the
    // level is still over by then.
    void ShowInterstitialDelay(float timeDelay);
    void ShowInterstitial();
    void OnChangeRotation();

    // Banner events.
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    // Interstitial events.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    // The size the next banner is asked for: adaptive across the safe area
    // in exact portrait, the standard banner otherwise.
    platform::AdSize GetBannerSize() const;
    // What the game last asked of the banner; a banner that loads later follows it.
    bool IsBannerWanted() const { return bannerWanted; }
    bool IsInterstitialShowing() const { return shownInterstitial != nullptr; }
    platform::BannerView* GetBannerView() const { return bannerView.get(); }
    platform::InterstitialAd* GetInterstitial() const { return interstitial.get(); }
    const std::string& GetBannerUnit() const { return TEST ? idBannerTest : bannerId; }
    const std::string& GetInterstitialUnit() const { return TEST ? idFullTest : fullPanelId; }

private:
    void RequestBanner();
    void RequestInterstitial();
    platform::Routine StartShowFull(float timeDelay);
    platform::AdService* Service() const;
    void Log(const std::string& line) const;
    void ApplyBannerWanted();

    static AdsController* instance;

    std::string idBannerTest;
    std::string idFullTest;
    std::unique_ptr<platform::BannerView> bannerView;
    std::unique_ptr<platform::InterstitialAd> interstitial;
    // An interstitial on screen stays alive until it closes, whatever is
    // requested meanwhile; then it goes and the next one is asked for.
    std::unique_ptr<platform::InterstitialAd> shownInterstitial;
    // Ads are not destroyed inside their own event; they wait here for the next frame.
    std::unique_ptr<platform::InterstitialAd> closedInterstitial;
    // Every request numbers its ad; an event carries the number it was
    // bound with and is dropped unless that ad is still ours.
    std::uint64_t bannerSerial = 0;
    std::uint64_t interstitialSerial = 0;
    std::uint64_t shownSerial = 0;
    bool bannerWanted = true;  // the first banner shows once loaded, as the network does by default
    bool bannerFailed = false;
};

}  // namespace pawpath
