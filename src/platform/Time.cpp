/*
 * Splits one raw frame length into capped, scaled and real time: a 2 s stall at timeScale 0.5 adds
 * 1/3, 1/6 and 2 s.
 */
#include "platform/Time.h"

#include <algorithm>

namespace pawpath::platform {

void Time::Advance(double rawSeconds) {
    rawSeconds = std::max(0.0, rawSeconds);
    const double capped = std::min(rawSeconds, static_cast<double>(maximumDeltaTime));
    unscaledDeltaTime = static_cast<float>(capped);
    deltaTime = static_cast<float>(capped * timeScale);
    unscaledTime += capped;
    time += capped * timeScale;
    realtimeSinceStartup += rawSeconds;
    ++frameCount;
}

}  // namespace pawpath::platform
