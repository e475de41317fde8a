// What a load asks the ad network for. Devices listed as test devices are
// served test ads, so developers never count as real impressions.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pawpath::platform {

struct AdRequest {
    std::vector<std::string> testDevices;

    AdRequest& AddTestDevice(std::string deviceId) {
        testDevices.push_back(std::move(deviceId));
        return *this;
    }
};

}  // namespace pawpath::platform
