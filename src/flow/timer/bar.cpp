#include "flow/timer/bar.h"

#include <cmath>
#include <cstdio>

#include "flow/screens/LostScript.h"
#include "flow/MainCanvas.h"
#include "persistence/Settings.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/PlaySound.h"

namespace pawpath {

void bar::TimerGo(float newTime, bool isLoadFromSave) {
    duration = newTime;
    timeRun = StartCoroutine(StartTimer(isLoadFromSave));
}

void bar::StopTimer() {
    if (running) timeRun.Stop();
}

void bar::Reset() {
    SetFill(1.0f);
    SetWarning(false);
}

int bar::GetTimeSave() const { return static_cast<int>(std::lround(timer)); }

float bar::GetPlayedSeconds() const {
    return startOffset + static_cast<float>(GetTime().time - startedAt);
}

int bar::GetSecondsLeft() const {
    const float left = lossAt - GetPlayedSeconds();
    // A hair over a whole second is that second, not the next one up.
    return left <= 0.0f ? 0 : static_cast<int>(std::ceil(left - 1e-3f));
}

void bar::Update() {
    if (!IsCounting()) return;
    ShowTimeLeft(GetSecondsLeft());
    // A window that sleeps while nothing is due wakes for the next second shown.
    const platform::Time& time = GetTime();
    const float untilNext = (lossAt - GetPlayedSeconds()) - static_cast<float>(shownSeconds - 1);
    if (time.timeScale > 0.0f && untilNext > 0.0f) {
        GetScene().WakeAt(time.unscaledTime + static_cast<double>(untilNext / time.timeScale));
    }
}

std::string bar::ClockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void bar::ShowTimeLeft(int seconds) {
    if (seconds == shownSeconds) return;
    const bool counting = shownSeconds >= 0;
    shownSeconds = seconds;
    const std::string text = ClockText(seconds);
    if (timeText) timeText->text = text;
    if (timeShadow) timeShadow->text = text;
    SetWarning(seconds <= kWarnSeconds);
    // One soft tick a second as the end comes, not for the time shown at a
    // start (a continued game may begin inside the last seconds).
    if (warning && counting && seconds > 0) PlaySound(TypeAudio::SoundTick);
}

void bar::SetLooks(const Look& normal, const Look& warn) {
    normalLook = normal;
    warnLook = warn;
    warning = !warning;
    SetWarning(!warning);
}

void bar::SetWarning(bool on) {
    if (on == warning) return;
    warning = on;
    const std::optional<Look>& look = on ? warnLook : normalLook;
    if (!look) return;
    if (barImage) {
        barImage->sprite = look->fill;
        barImage->color = look->fillColour;
    }
    if (timeText) timeText->color = look->textColour;
}

void bar::SetFill(float amount) {
    if (barImage) barImage->fillAmount = std::fmin(1.0f, std::fmax(0.0f, amount));
}

platform::Routine bar::StartTimer(bool isLoadFromSave) {
    timer = 0.0f;
    running = true;
    startedAt = GetTime().time;
    startOffset = 0.0f;
    SetFill(1.0f);
    if (isLoadFromSave) {
        timer = static_cast<float>(Settings::GetTimeSave());
        SetFill(1.0f - timer / duration);
        startOffset = timer;
    }
    // The step at or past the limit, where the check below loses the level.
    lossAt = timer < duration ? timer + kStepSeconds * std::ceil((duration - timer) / kStepSeconds) : timer;
    shownSeconds = -1;
    ShowTimeLeft(GetSecondsLeft());
    for (;;) {
        if (!(timer < duration)) {
            running = false;
            ShowTimeLeft(0);
            if (MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->lostScript) canvas->lostScript->GameOver();
            co_return;
        }
        co_await platform::WaitForSeconds{kStepSeconds};
        timer += kStepSeconds;
        SetFill(1.0f - timer / duration);
    }
}

}  // namespace pawpath
