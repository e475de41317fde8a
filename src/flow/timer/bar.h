// The level's countdown: elapsed time counted in 5-second steps of scaled
// time (so a pause stops it), the remaining share drawn as the bar's fill,
// and the loss when the limit is reached.
#pragma once

#include "platform/Component.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace pawpath::platform {
class Image;
}

namespace pawpath {

class bar : public platform::Component {
public:
    static constexpr float kStepSeconds = 5.0f;

    platform::Image* barImage = nullptr;  // set in the scene; its fill is the time left

    // Starts counting toward `newTime` seconds; from the saved used time when
    // isLoadFromSave. The first check runs at once, so a saved time at the
    // limit loses the level before this returns.
    void TimerGo(float newTime, bool isLoadFromSave);
    void StopTimer();
    // The bar drawn full.
    void Reset();
    // Elapsed seconds at the last completed step.
    int GetTimeSave() const;

    // What a test or the HUD may read.
    float GetElapsed() const { return timer; }
    float GetDuration() const { return duration; }
    bool IsCounting() const { return timeRun.IsRunning(); }
    // Scaled seconds since the level began (from its saved time when it was
    // continued), not rounded to the steps: a won level's time.
    float GetPlayedSeconds() const;

private:
    platform::Routine StartTimer(bool isLoadFromSave);
    void SetFill(float amount);

    float duration = 0.0f;
    bool running = false;
    platform::RoutineHandle timeRun;
    float timer = 0.0f;
    double startedAt = 0.0;   // scene time of the routine's first step
    float startOffset = 0.0f; // the saved time it began from
};

}  // namespace pawpath
