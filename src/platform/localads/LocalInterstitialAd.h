// An interstitial of the local ad network: once loaded, Show puts a
// full-window card over the game until the player closes it.
#pragma once

#include "platform/system/ads/InterstitialAd.h"
#include "platform/localads/LocalAdState.h"

namespace pawpath::platform {

class LocalInterstitialAd : public InterstitialAd {
public:
    explicit LocalInterstitialAd(LocalAdService& service);
    ~LocalInterstitialAd() override;

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return state.loaded; }
    void Show() override;

    bool IsShowing() const { return showing; }
    // The player dismissed it: the close button, the back key or, in
    // unattended runs, the timer.
    void Close();
    const LocalAdState& GetState() const { return state; }

private:
    LocalAdState state;
    bool showing = false;
};

}  // namespace pawpath::platform
