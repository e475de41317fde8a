/*
 * Scales each turn by the frame's time, so the speed holds at any frame rate.
 */
#include "effects/RotateY.h"

#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace pawpath {

void RotateY::OnEnable() {
    if (!randomDirect) return;
    rotateRight = GetRandom().Value() > 0.5f ? -1 : 1;
}

void RotateY::Update() {
    // A still object asks for no frames.
    if (speed != 0.0f && rotateRight != 0) GetScene().KeepAwake();
    GetTransform().Rotate({0.0f, -(GetTime().deltaTime * speed * static_cast<float>(rotateRight)), 0.0f});
}

}  // namespace pawpath
