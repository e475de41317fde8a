// One burst: nine pieces of a picture in a 3 x 3 layout, each flying its own
// random jump while it shrinks to nothing; the burst goes back to its pool
// once every piece is gone.
#pragma once

#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"

namespace pawpath::platform {
class MeshRenderer;
class Transform;
}  // namespace pawpath::platform

namespace pawpath {

class BoomControl;

class OrangeMest : public platform::Component {
public:
    // Row-major from the bottom-left: piece 3 * row + column.
    std::array<platform::Transform*, 9> listTrans{};
    std::array<platform::MeshRenderer*, 9> listRender{};
    float unit = 0.33f;           // from one piece to the next, in the burst's units
    float duration = 0.6f;        // seconds each piece flies
    float unitDegree = 0.0f;      // not read
    float speedRange = 1.5f;      // sideways speed drawn from [-speedRange, speedRange], world units a second
    float JumpHeightMin = 0.35f;  // jump height range, world units
    float jumpHeightMax = 0.8f;
    float JumpTimeMin = 0.18f;    // seconds to the top of the jump
    float JumpTimeMax = 0.3f;
    BoomControl* pool = nullptr;  // where the finished burst goes back; none keeps it out

    // Puts the burst at world position `pos` and starts it with picture `tex`.
    void Boom(platform::Vector3 pos, std::shared_ptr<platform::Texture> tex);

    // Upward speed at flight time t of a jump that tops out at height h at
    // time T and is back at its start at 2T.
    static float GetSpeedZ(float timeJumpCounter, float JumpHeight, float JumpTime);

private:
    void Reset(const std::shared_ptr<platform::Texture>& tex);
    platform::Routine Jump(platform::Transform* box, int index);
    platform::Routine WaitReturn();

    // The jump's "up" and "sideways" as the camera shows them: the board's
    // camera looks along z, so a rise along z would never be seen.
    platform::Vector3 screenRight{1.0f, 0.0f, 0.0f};
    platform::Vector3 screenUp{0.0f, 1.0f, 0.0f};
    float speedY = 0.0f;  // not read
};

}  // namespace pawpath
