/*
 * Builds a rectangle mesh whose texture coordinates count pictures across, and sets up a backdrop
 * object from it. MakeBackdrop fixes the object's place, scale and material and stores the size in
 * the component; Start then reads that size, has Build make the mesh and hands it to the renderer.
 */
#include "board/QuadUV.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace pawpath {

using platform::Vector2;
using platform::Vector3;

std::shared_ptr<platform::Mesh> QuadUV::Build(float width, float height) {
    const float w = width * 0.5f;
    const float h = height * 0.5f;
    // Starting the texture at this u puts the middle copy of the picture
    // across the rectangle's middle, whatever the width.
    const float u0 = (width - 1.0f) * -0.5f;
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices = {Vector3(-w, -h, 0.0f), Vector3(w, -h, 0.0f), Vector3(w, h, 0.0f), Vector3(-w, h, 0.0f)};
    // At width 3, u0 is -1 and u runs from -1 to 2, so the copy from 0 to 1 lies between x = -0.5
    // and 0.5. Values outside that range show further copies only on a repeating texture.
    mesh->uv = {Vector2(u0, 0.0f), Vector2(u0 + width, 0.0f), Vector2(u0 + width, 1.0f), Vector2(u0, 1.0f)};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    mesh->RecalculateBounds();
    return mesh;
}

void QuadUV::Start() {
    platform::GameObject& object = GetGameObject();
    auto* renderer = object.GetComponent<platform::MeshRenderer>();
    if (renderer == nullptr) renderer = &object.AddComponent<platform::MeshRenderer>();
    renderer->mesh = Build(width, height);
}

platform::GameObject& QuadUV::MakeBackdrop(platform::Scene& scene, const platform::Sprite& picture, Vector3 centre,
                                           float viewHeight, int sortingOrder, float repeats) {
    platform::GameObject& object = scene.CreateObject("Backdrop");
    object.transform.localPosition = centre;
    const Vector2 size = picture.WorldSize();
    // A picture 2 by 4 units gives 0.5; at viewHeight 10 one copy is 5 wide, and three cover 15.
    // Zero height falls back to a square.
    const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
    // One object unit across is one picture: the mesh's width counts copies.
    object.transform.localScale = {viewHeight * aspect, viewHeight, 1.0f};
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.material = std::make_shared<platform::Material>();
    renderer.material->mainTexture = picture.texture;
    if (picture.texture) picture.texture->wrapMode = platform::WrapMode::Repeat;
    renderer.sortingOrder = sortingOrder;
    auto& quad = object.AddComponent<QuadUV>();
    quad.width = repeats;
    quad.height = 1.0f;
    return object;
}

}  // namespace pawpath
