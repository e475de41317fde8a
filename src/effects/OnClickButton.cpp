/*
 * Moves an object's scale between the rest scale read in Start and its grown form. Entering grows
 * it and leaving shrinks it, while a release, polled in Update, calls ClickedButton and plays a
 * full bump. A new animation stops the one before and picks up from the current scale; `running`
 * keeps enter and exit from cutting a bump short.
 */
#include "effects/OnClickButton.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/routine/RoutineWaits.h"

namespace pawpath {

using platform::Routine;
using platform::Vector3;

void OnClickButton::Start() {
    fromScale = GetTransform().localScale;
    toScale = fromScale * scaleZoom;
    distanceScale = toScale.x - fromScale.x;
}

void OnClickButton::Update() {
    if (!GetScene().GetInput().GetPointerUp() || !onPos || running) return;
    // Another click needs a new enter or press; OnPointerDown sets the flag again for a pointer
    // that never left.
    onPos = false;
    ClickedButton();
    // This also stops any coroutine that ClickedButton has just started on this component.
    StopAllCoroutines();
    StartCoroutine(ButtonClickEnd());
}

void OnClickButton::OnPointerEnter(const platform::PointerEvent&) {
    onPos = true;
    if (running) return;
    StopAllCoroutines();
    StartCoroutine(ButtonClickZoomOut());
}

void OnClickButton::OnPointerDown(const platform::PointerEvent&) { onPos = true; }

void OnClickButton::OnPointerExit(const platform::PointerEvent&) {
    onPos = false;
    if (running) return;
    StopAllCoroutines();
    StartCoroutine(ButtonClickZoomIn());
}

float OnClickButton::GrownShare() const {
    // A zoom factor of 1 grows nothing; any point of the grow is then as good as another.
    if (std::fabs(distanceScale) < 1e-6f) return 0.0f;
    // Resting at 1 and growing to 1.2, a scale of 1.15 gives 0.75.
    return std::clamp((GetTransform().localScale.x - fromScale.x) / distanceScale, 0.0f, 1.0f);
}

Routine OnClickButton::ButtonClickZoomOut() { co_await Grow(timeZoomOut * GrownShare()); }

// The share counts backwards here: at 0.75 grown, the 0.2 second shrink starts 0.05 seconds in.
Routine OnClickButton::ButtonClickZoomIn() { co_await Shrink(timeZoomIn * (1.0f - GrownShare())); }

Routine OnClickButton::ButtonClickEnd() {
    running = true;
    co_await Grow(timeZoomOut * GrownShare());
    co_await Shrink(0.0f);
    running = false;
}

Routine OnClickButton::Grow(float startTime) {
    float currentTime = startTime;
    while (currentTime < timeZoomOut) {
        GetTransform().localScale = Vector3::Lerp(fromScale, toScale, currentTime / timeZoomOut);
        currentTime += GetTime().deltaTime;
        co_await platform::NextFrame{};
    }
    GetTransform().localScale = toScale;
}

Routine OnClickButton::Shrink(float startTime) {
    float currentTime = startTime;
    while (currentTime < timeZoomIn) {
        GetTransform().localScale = Vector3::Lerp(toScale, fromScale, currentTime / timeZoomIn);
        currentTime += GetTime().deltaTime;
        co_await platform::NextFrame{};
    }
    // Ending exactly at rest keeps a button from creeping larger press by press.
    GetTransform().localScale = fromScale;
}

}  // namespace pawpath
