/*
 * Runs the whole fade as one coroutine that raises the image's alpha to 1, calls back, lowers it
 * to 0 and switches the image off.
 */
#include "effects/FaderControl.h"

#include <algorithm>
#include <utility>

#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/Image.h"

namespace pawpath {

using platform::Routine;

void FaderControl::Fade(Callback0 fn) { StartCoroutine(StartFade(std::move(fn))); }

void FaderControl::SetActive(bool isActive) {
    if (image) image->enabled = isActive;
}

Routine FaderControl::StartFade(Callback0 fn) {
    if (!image) {
        // Nothing to cover the screen with; the caller's action still happens.
        if (fn) fn();
        co_return;
    }
    SetActive(true);
    // Read once, so a tint set elsewhere during the fade is overwritten by the next step.
    platform::Color color = image->color;
    auto setAlpha = [&](float a) {
        color.a = std::clamp(a, 0.0f, 1.0f);
        image->color = color;
    };
    setAlpha(0.0f);
    float timer = 0.0f;
    // The loop ends only after a frame at full alpha, so `fn` runs behind a covered screen. A
    // duration of 0 skips the loop and its division.
    while (timer <= durationFade && durationFade > 0.0f) {
        timer += GetTime().unscaledDeltaTime;
        setAlpha(timer / durationFade);
        co_await platform::NextFrame{};
    }
    setAlpha(1.0f);
    if (fn) fn();
    timer = 0.0f;
    while (timer <= durationFadeOut && durationFadeOut > 0.0f) {
        timer += GetTime().unscaledDeltaTime;
        setAlpha(1.0f - timer / durationFadeOut);
        co_await platform::NextFrame{};
    }
    setAlpha(0.0f);
    SetActive(false);
}

}  // namespace pawpath
