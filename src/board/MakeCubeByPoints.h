// A box from eight corner points, every face flat-shaded, and two flat quads
// in the x-z plane for a face and the background behind it. Nothing in the
// game draws them yet; the meshes stay in this component's fields.
#pragma once

#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace pawpath::platform {
class GameObject;
}  // namespace pawpath::platform

namespace pawpath {

class MakeCubeByPoints : public platform::Component {
public:
    std::shared_ptr<platform::Mesh> cubeMesh;
    std::shared_ptr<platform::Mesh> faceMesh;
    std::shared_ptr<platform::Mesh> faceMeshBg;
    float x = 1.0f;  // scale of the corner points along x, y and z
    float y = 1.0f;
    float z = 1.0f;
    float bgFX = 1.0f;  // background size along x (before mainScale) and along z
    float bgFZ = 1.0f;
    // Corners 0 to 3 go round one face and 5, 6, 7, 4 round the opposite one,
    // 5 across from 0, 6 from 1, 7 from 2 and 4 from 3.
    platform::Vector3 x0, x1, x2, x3, x4, x5, x6, x7;

    void Preload();
    // `obj` is not read: the box belongs to whoever takes cubeMesh.
    void MakeCube(platform::GameObject* obj, platform::Vector3 c0, platform::Vector3 c1, platform::Vector3 c2,
                  platform::Vector3 c3, platform::Vector3 c4, platform::Vector3 c5, platform::Vector3 c6,
                  platform::Vector3 c7);
    // A square face of side faceWidth (faceHeight is not read) and the
    // background quad, both in the x-z plane.
    void CreateFaceMesh(float faceWidth, float faceHeight, float mainScale);

    // The scaled corners of the last MakeCube.
    const std::array<platform::Vector3, 8>& Corners() const { return p; }

private:
    void CreatMeshBg(float mainScale);

    std::array<platform::Vector3, 8> p{};
};

}  // namespace pawpath
