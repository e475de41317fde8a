// The test backend's clock: it stands still until the test steps it, and
// every step lasts the same frame time, so a run repeats exactly.
#pragma once

namespace pawpath::platform {

class HeadlessClock {
public:
    static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

    double GetFrameSeconds() const { return frameSeconds; }
    // Frames of zero or negative length would stall every wait; they are refused.
    void SetFrameSeconds(double seconds) {
        if (seconds > 0.0) frameSeconds = seconds;
    }
    double Now() const { return now; }

    // Moves time on by one frame and returns that frame's length.
    double Advance() {
        now += frameSeconds;
        return frameSeconds;
    }

private:
    double frameSeconds = kDefaultFrameSeconds;
    double now = 0.0;
};

}  // namespace pawpath::platform
