// A banner ad placed on the screen. Destroying the view takes the banner away
// and drops its pending events.
#pragma once

#include "platform/system/ads/AdEvents.h"
#include "platform/system/ads/AdPosition.h"
#include "platform/system/ads/AdRequest.h"
#include "platform/system/ads/AdSize.h"

namespace pawpath::platform {

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void       LoadAd(const AdRequest& request) = 0;  // loaded or failed arrives later as an event
    virtual void       Show() = 0;
    virtual void       Hide() = 0;
    virtual bool       IsVisible() const = 0;                  // shown and loaded: a banner is drawn
    virtual AdSize     GetSize() const = 0;
    virtual AdPosition GetPosition() const = 0;

    AdEvents events;
};

}  // namespace pawpath::platform
