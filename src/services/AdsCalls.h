// What the game flow asks of the ads, as a small interface: by default the
// scene's ad controller (nothing when there is none); a test puts a recorder
// in its place.
#pragma once

namespace pawpath {

class AdsCalls {
public:
    virtual ~AdsCalls() = default;

    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitialDelay(float /*seconds*/) {}
    virtual void ShowInterstitial() {}
    // An interstitial covers the game: what lies under it must not act.
    virtual bool IsInterstitialShowing() const { return false; }

    // The replacement set last, or the calls to the scene's ad controller.
    static AdsCalls& Get();
    // nullptr goes back to the scene's ad controller.
    static void Set(AdsCalls* replacement);
};

}  // namespace pawpath
