// The advertising SDK as the game uses it: initialise once, then make banner
// views and interstitials for ad units. Ads live as long as their owner keeps them.
#pragma once

#include <memory>
#include <string>

#include "platform/system/ads/AdSize.h"
#include "platform/system/ads/BannerView.h"
#include "platform/system/ads/InterstitialAd.h"
#include "platform/system/ScreenOrientation.h"

namespace pawpath::platform {

class AdService {
public:
    virtual ~AdService() = default;

    virtual void                            Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerView>     CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual AdSize                          GetAnchoredAdaptiveBannerSize(ScreenOrientation orientation, int width) const = 0;  // width in points
    virtual float                           GetDeviceScale() const = 0;  // pixels per point
};

}  // namespace pawpath::platform
