// What the local ad network keeps for one ad it made: its load, whether it
// filled, and the events waiting for the next frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/system/ads/AdEvents.h"

namespace pawpath::platform {

class LocalAdService;
class LocalBannerView;

struct LocalAdState {
    enum class Event : std::uint8_t { Loaded, Failed, Opening, Closed, LeavingApplication };

    LocalAdState(LocalAdService& service, AdEvents& events, bool isBanner);
    ~LocalAdState();
    LocalAdState(const LocalAdState&) = delete;
    LocalAdState& operator=(const LocalAdState&) = delete;

    // A load begins (again): whatever it had is dropped until the new one answers.
    void BeginLoad();

    // None once the service has gone before its ads (the scene tears down
    // objects in its own order); the ad then does nothing more.
    LocalAdService* service;
    AdEvents& events;
    const bool isBanner;
    std::uint64_t serial = 0;
    bool loading = false;
    double loadDue = 0.0;  // unscaled time the network answers
    bool loaded = false;
    std::string failMessage;
    std::vector<Event> pending;  // delivered in order from the service's frame
    Sprite picture;              // the animal this ad shows
    LocalBannerView* banner = nullptr;  // the view, when the ad is a banner
};

}  // namespace pawpath::platform
