// Stands in for the ad controller while a test runs and keeps what the
// flow asked of it, so a test can tell whether the banner ends up shown.
#pragma once

#include <string>
#include <vector>

#include "services/AdsCalls.h"

namespace pawpath {

class RecordingAds : public AdsCalls {
public:
    RecordingAds() { AdsCalls::Set(this); }
    ~RecordingAds() override { AdsCalls::Set(nullptr); }
    RecordingAds(const RecordingAds&) = delete;
    RecordingAds& operator=(const RecordingAds&) = delete;

    void ShowBanner() override { bannerShown = true, calls.push_back("ShowBanner"); }
    void HideBanner() override { bannerShown = false, calls.push_back("HideBanner"); }
    void ShowInterstitialDelay(float seconds) override {
        calls.push_back("ShowInterstitialDelay " + std::to_string(seconds).substr(0, 3));
    }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }

    // The first banner shows once it has loaded, with no call: the network's default.
    bool bannerShown = true;
    std::vector<std::string> calls;
};

}  // namespace pawpath
