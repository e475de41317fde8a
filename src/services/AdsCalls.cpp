#include "services/AdsCalls.h"

#include "services/AdsController.h"

namespace pawpath {

namespace {

// Until something else is set, the calls go to the scene's ad controller,
// and nowhere when the scene has none.
class ControllerCalls : public AdsCalls {
public:
    void ShowBanner() override {
        if (AdsController* ads = AdsController::Instance()) ads->ShowBanner();
    }
    void HideBanner() override {
        if (AdsController* ads = AdsController::Instance()) ads->HideBanner();
    }
    void ShowInterstitialDelay(float seconds) override {
        if (AdsController* ads = AdsController::Instance()) ads->ShowInterstitialDelay(seconds);
    }
    void ShowInterstitial() override {
        if (AdsController* ads = AdsController::Instance()) ads->ShowInterstitial();
    }
    bool IsInterstitialShowing() const override {
        const AdsController* ads = AdsController::Instance();
        return ads && ads->IsInterstitialShowing();
    }
};

ControllerCalls controller;
AdsCalls* current = nullptr;

}  // namespace

AdsCalls& AdsCalls::Get() { return current ? *current : controller; }

void AdsCalls::Set(AdsCalls* replacement) { current = replacement; }

}  // namespace pawpath
