#include "effects/ScaleInOut.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"

namespace pawpath {

using platform::Routine;
using platform::Vector3;

void ScaleInOut::StartAnim() { StartCoroutine(Pulse()); }

void ScaleInOut::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

bool ScaleInOut::iSActive() const { return GetGameObject().IsActiveSelf(); }

Routine ScaleInOut::Pulse() {
    const Vector3 rest{1, 1, 1};
    for (;;) {
        co_await Half(rest, to);
        co_await platform::NextFrame{};
        co_await Half(to, rest);
    }
}

Routine ScaleInOut::Half(Vector3 from, Vector3 end) {
    if (duration <= 0.0f) {
        // No length to pulse over: the half is over at once. The frame's
        // wait between halves keeps the loop from spinning.
        GetTransform().localScale = end;
        co_return;
    }
    float timer = 0.0f;
    while (timer <= duration) {
        timer += GetTime().deltaTime;
        GetTransform().localScale = Vector3::Lerp(from, end, std::min(1.0f, timer / duration));
        co_await platform::NextFrame{};
    }
}

}  // namespace pawpath
