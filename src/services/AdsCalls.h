// What the game flow asks of the ads, as a small interface: the ad
// controller registers itself here; until one does, the calls go nowhere.
#pragma once

namespace pawpath {

class AdsCalls {
public:
    virtual ~AdsCalls() = default;

    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitialDelay(float /*seconds*/) {}
    virtual void ShowInterstitial() {}

    // The registered controller, or a stand-in that does nothing.
    static AdsCalls& Get();
    // The controller of the scene made last; nullptr leaves the stand-in.
    static void Set(AdsCalls* controller);
};

}  // namespace pawpath
