// The level's countdown: elapsed time counted in 5-second steps of scaled
// time (so a pause stops it), the remaining share drawn as the bar's fill,
// and the loss when the limit is reached.
#pragma once

#include "platform/Component.h"
#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace pawpath::platform {
class Image;
class Text;
}

namespace pawpath {

class bar : public platform::Component {
public:
    static constexpr float kStepSeconds = 5.0f;

    // The last seconds, when the time left turns to a warning colour and ticks.
    static constexpr int kWarnSeconds = 10;

    // Seconds as m:ss, the way the bar and the win panel show a level's time.
    static std::string ClockText(int seconds);

    platform::Image* barImage = nullptr;  // set in the scene; its fill is the time left
    // The time left as m:ss on the bar, and its shadow beneath; optional.
    platform::Text* timeText = nullptr;
    platform::Text* timeShadow = nullptr;
    // How the fill and the time look, in play and in the last seconds.
    struct Look {
        platform::Sprite fill;  // none: a plain bar of the colour
        platform::Color fillColour = platform::Color::White();
        platform::Color textColour = platform::Color::White();
    };
    // Without looks the bar keeps the one the scene gave it and only ticks.
    void SetLooks(const Look& normal, const Look& warn);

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
    // Whole seconds until the level is lost, rounded up: 0 only once it is.
    // The loss falls on a 5-second step, so this counts to that step, which
    // may lie a little past the limit.
    int GetSecondsLeft() const;
    bool IsWarning() const { return warning; }

    // The time left, its warning colour and tick, as the clock runs.
    void Update() override;

private:
    platform::Routine StartTimer(bool isLoadFromSave);
    void SetFill(float amount);
    // Writes the time left when it changed; warns and ticks in the last seconds.
    void ShowTimeLeft(int seconds);
    void SetWarning(bool on);

    float duration = 0.0f;
    bool running = false;
    platform::RoutineHandle timeRun;
    float timer = 0.0f;
    double startedAt = 0.0;   // scene time of the routine's first step
    float startOffset = 0.0f; // the saved time it began from
    float lossAt = 0.0f;      // elapsed seconds of the step that loses the level
    int shownSeconds = -1;    // the time left on the bar now; -1 for none yet
    bool warning = false;
    std::optional<Look> normalLook;
    std::optional<Look> warnLook;
};

}  // namespace pawpath
