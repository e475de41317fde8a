// The size of a banner in density-independent points, as the ad network
// counts it; an adaptive size has its height chosen by the network.
#pragma once

namespace pawpath::platform {

struct AdSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;

    constexpr bool operator==(const AdSize&) const = default;

    // The standard phone banner.
    static constexpr AdSize Banner() { return {320, 50, false}; }
};

}  // namespace pawpath::platform
