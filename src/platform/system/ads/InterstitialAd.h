// A full-screen ad, loaded ahead and shown between levels. One load gives one
// showing; after it the game makes a new one.
#pragma once

#include "platform/system/ads/AdEvents.h"
#include "platform/system/ads/AdRequest.h"

namespace pawpath::platform {

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void LoadAd(const AdRequest& request) = 0;  // loaded or failed arrives later as an event
    virtual bool IsLoaded() const = 0;                   // true once loaded and not yet shown
    virtual void Show() = 0;                             // nothing unless loaded; opening, then closed when dismissed

    AdEvents events;
};

}  // namespace pawpath::platform
