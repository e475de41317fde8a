/*
 * Animates a banner with a level's number by scaling its height between 0 and 1. StartAnim makes
 * sure the object is active, then hands over to the ScaleOut coroutine, which writes the number,
 * waits, unfolds, holds, folds and deactivates the object.
 */
#include "flow/screens/LevelShowScript.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/Text.h"

namespace pawpath {

void LevelShowScript::Reset() {
    GetGameObject().SetActive(true);
    GetTransform().localScale = {1, 0, 1};
}

void LevelShowScript::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

void LevelShowScript::SetLv(int newLv) {
    if (lvText) lvText->text = std::to_string(newLv);
}

void LevelShowScript::StartAnim(float waitTime, int currentLevel) {
    // A banner that is already active skips the flattening and keeps its present height until the
    // unfold begins.
    if (!GetGameObject().IsActiveInHierarchy()) Reset();
    StartCoroutine(ScaleOut(waitTime, currentLevel));
}

platform::Routine LevelShowScript::ScaleOut(float waitTime, int currentLevel) {
    SetLv(currentLevel);
    co_await platform::WaitForSeconds{waitTime};
    // The height is held to [0, 1]: a long last frame must not overshoot
    // into a banner taller than its art, or a flipped one.
    float elapsed = 0.0f;
    // With a duration of 0.25 and frames of 0.1 s the height goes 0.4, 0.8, then 1.2 held to 1. A
    // duration of 0 skips the loop, so nothing is divided by it.
    while (elapsed < duration) {
        elapsed += GetTime().deltaTime;
        GetTransform().localScale = {1, std::min(1.0f, elapsed / duration), 1};
        co_await platform::NextFrame{};
    }
    GetTransform().localScale = {1, 1, 1};
    co_await platform::WaitForSeconds{0.6};
    elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += GetTime().deltaTime;
        GetTransform().localScale = {1, std::max(0.0f, 1.0f - elapsed / duration), 1};
        co_await platform::NextFrame{};
    }
    GetTransform().localScale = {1, 0, 1};
    co_await platform::WaitForSeconds{0.2};
    GetGameObject().SetActive(false);
}

}  // namespace pawpath
