#include "flow/timer/bar.h"

#include <cmath>

#include "flow/screens/LostScript.h"
#include "flow/MainCanvas.h"
#include "persistence/Settings.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/Image.h"

namespace pawpath {

void bar::TimerGo(float newTime, bool isLoadFromSave) {
    duration = newTime;
    timeRun = StartCoroutine(StartTimer(isLoadFromSave));
}

void bar::StopTimer() {
    if (running) timeRun.Stop();
}

void bar::Reset() { SetFill(1.0f); }

int bar::GetTimeSave() const { return static_cast<int>(std::lround(timer)); }

float bar::GetPlayedSeconds() const {
    return startOffset + static_cast<float>(GetTime().time - startedAt);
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
    for (;;) {
        if (!(timer < duration)) {
            running = false;
            if (MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->lostScript) canvas->lostScript->GameOver();
            co_return;
        }
        co_await platform::WaitForSeconds{kStepSeconds};
        timer += kStepSeconds;
        SetFill(1.0f - timer / duration);
    }
}

}  // namespace pawpath
