#include "board/CreaterMesh.h"

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace pawpath {

using platform::Vector2;
using platform::Vector3;

std::shared_ptr<platform::Mesh> CreaterMesh::CreateMesh(float width, float uvWidth, Vector2 uvOffset) {
    const float h = width * 0.5f;
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices = {Vector3(-h, -h, 0.0f), Vector3(-h, h, 0.0f), Vector3(h, h, 0.0f), Vector3(h, -h, 0.0f)};
    mesh->uv = {uvOffset, uvOffset + Vector2(0.0f, uvWidth), uvOffset + Vector2(uvWidth, uvWidth),
                uvOffset + Vector2(uvWidth, 0.0f)};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    return mesh;
}

Vector2 CreaterMesh::OffsetOf(std::int32_t part) {
    // The atlas is read in thirds written as 0.33 and 0.66, so the ninths
    // leave a hundredth of the picture unused at the top and the right.
    if (part < 1 || part > 9) part = 9;
    const int k = part - 1;
    constexpr float kSteps[3] = {0.0f, 0.33f, 0.66f};
    return {kSteps[k % 3], kSteps[k / 3]};
}

void CreaterMesh::Awake() {
    platform::GameObject& object = GetGameObject();
    auto* renderer = object.GetComponent<platform::MeshRenderer>();
    if (renderer == nullptr) renderer = &object.AddComponent<platform::MeshRenderer>();
    renderer->mesh = CreateMesh(kNinth, kNinth, OffsetOf(part));
}

}  // namespace pawpath
