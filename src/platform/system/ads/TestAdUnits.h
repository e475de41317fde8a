// The ad units the network publishes for development: they always serve
// test ads, so a build that uses them earns and costs nothing.
#pragma once

namespace pawpath::platform {

struct TestAdUnits {
    static constexpr const char* banner = "test/banner";
    static constexpr const char* interstitial = "test/interstitial";
};

}  // namespace pawpath::platform
