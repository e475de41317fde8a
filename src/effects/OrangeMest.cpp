/*
 * Plays one burst. Boom places and turns the object, works out the screen's right and up in world
 * space and hands the picture to Reset, which lays out the pieces and starts a Jump for each, plus
 * one WaitReturn. The axes must be set before Reset, because the jumps move along them. WaitReturn
 * outlasts the flights and gives the object back to the pool.
 */
#include "effects/OrangeMest.h"

#include <algorithm>
#include <cmath>

#include "effects/BoomControl.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routine/RoutineWaits.h"

namespace pawpath {

using platform::Vector3;

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}  // namespace

// Upward speed of a throw that peaks at JumpHeight after JumpTime, which must not be 0. For a
// height of 0.8 and a time of 0.2 it is 8 at the start, 0 at 0.2 and -8 at 0.4.
float OrangeMest::GetSpeedZ(float timeJumpCounter, float JumpHeight, float JumpTime) {
    return 2.0f * JumpHeight / JumpTime - (2.0f * JumpHeight / (JumpTime * JumpTime)) * timeJumpCounter;
}

void OrangeMest::Boom(Vector3 pos, std::shared_ptr<platform::Texture> tex) {
    platform::Transform& self = GetTransform();
    self.SetPosition(pos);
    // Turned with the camera, the pieces stand upright on the screen in
    // portrait too, as the tile pictures do, and rise towards its top.
    float turn = 0.0f;
    if (const platform::Camera* camera = platform::Camera::GetMain(GetScene())) {
        turn = camera->GetTransform().GetWorldRotationZ();
    }
    const float parentTurn = self.GetParent() ? self.GetParent()->GetWorldRotationZ() : 0.0f;
    // The angle is relative to the parent: a camera at 90 under a parent at 30 needs 60.
    self.localEulerAngles = {0.0f, 0.0f, turn - parentTurn};
    const float c = std::cos(turn * kDegrees), s = std::sin(turn * kDegrees);
    screenRight = {c, s, 0.0f};
    screenUp = {-s, c, 0.0f};
    Reset(tex);
}

void OrangeMest::Reset(const std::shared_ptr<platform::Texture>& tex) {
    // A burst shown again before it ended starts from scratch: two flights
    // on one piece would fight over it.
    StopAllCoroutines();
    platform::Random& random = GetRandom();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const auto k = static_cast<std::size_t>(3 * r + c);
            platform::Transform* piece = listTrans[k];
            if (piece == nullptr) continue;
            const float z = random.Range(-0.02f, 0.02f);
            // Rows count upwards from the bottom left: with a unit of 0.33, k = 5 is row 1, column
            // 2 and sits at (0.33, 0).
            piece->localPosition = {-unit + static_cast<float>(c) * unit, -unit + static_cast<float>(r) * unit, z};
            piece->localScale = {1.0f, 1.0f, 1.0f};
            if (platform::MeshRenderer* renderer = listRender[k]; renderer && renderer->material) {
                renderer->material->mainTexture = tex;
            }
            StartCoroutine(Jump(piece, static_cast<int>(k)));
        }
    }
    StartCoroutine(WaitReturn());
}

platform::Routine OrangeMest::Jump(platform::Transform* box, int) {
    platform::Random& random = GetRandom();
    const platform::Time& time = GetTime();
    float timeJumpCounter = 0.0f;
    const float speedX = random.Range(-speedRange, speedRange);
    const float JumpHeight = random.Range(JumpHeightMin, jumpHeightMax);
    const float JumpTime = random.Range(JumpTimeMin, JumpTimeMax);
    while (timeJumpCounter < duration) {
        const float dt = time.deltaTime;
        timeJumpCounter += dt;
        const float rise = dt * GetSpeedZ(timeJumpCounter, JumpHeight, JumpTime);
        // Moved in world space, since the screen axes are world directions and the burst itself
        // may be turned.
        box->SetPosition(box->GetPosition() + screenRight * (speedX * dt) + screenUp * rise);
        const float shrink = 1.0f - std::clamp(timeJumpCounter / duration, 0.0f, 1.0f);
        box->localScale = {shrink, shrink, shrink};
        co_await platform::NextFrame{};
    }
}

platform::Routine OrangeMest::WaitReturn() {
    // The extra fifth lets the pieces finish shrinking first: a duration of 0.6 returns the burst
    // after 0.72 seconds.
    co_await platform::WaitForSeconds{1.2 * static_cast<double>(duration)};
    // Back to the pool, which switches the burst off; this routine ends
    // with it.
    if (pool) pool->SetBoom(GetGameObject());
}

}  // namespace pawpath
