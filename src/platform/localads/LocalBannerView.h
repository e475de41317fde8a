// A banner of the local ad network: shown at the bottom centre of the
// screen by the service once it has loaded, unless hidden.
#pragma once

#include "platform/system/ads/BannerView.h"
#include "platform/localads/LocalAdState.h"

namespace pawpath::platform {

class LocalBannerView : public BannerView {
public:
    LocalBannerView(LocalAdService& service, AdSize size, AdPosition position);

    void       LoadAd(const AdRequest& request) override;
    void       Show() override;
    void       Hide() override;
    bool       IsVisible() const override { return shown && state.loaded; }
    AdSize     GetSize() const override { return size; }
    AdPosition GetPosition() const override { return position; }

    const LocalAdState& GetState() const { return state; }

private:
    LocalAdState state;
    AdSize size;
    AdPosition position;
    bool shown = true;  // a new view shows itself as soon as it has an ad
};

}  // namespace pawpath::platform
