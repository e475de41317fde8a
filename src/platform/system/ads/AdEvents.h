// The events of one ad. They arrive on the main thread from the frame loop,
// never inside the call that caused them, so a handler may destroy the ad.
#pragma once

#include <functional>
#include <string>

namespace pawpath::platform {

struct AdEvents {
    std::function<void()>                           onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;  // the network's reason, for the log
    std::function<void()>                           onAdOpening;       // the ad covers the game (tapped banner, shown interstitial)
    std::function<void()>                           onAdClosed;        // the game is back in front
    std::function<void()>                           onAdLeavingApplication;  // the ad opened another program
};

}  // namespace pawpath::platform
