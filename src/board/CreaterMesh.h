// A small square showing one ninth of a 3 x 3 picture atlas, built when its
// object is created: the nine pieces of a burst are cut this way.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/render/Mesh.h"

namespace pawpath {

class CreaterMesh : public platform::Component {
public:
    // Side of the square and of its ninth of the atlas; three of them span
    // the picture a hair short of its full width.
    static constexpr float kNinth = 0.33f;

    std::int32_t part = 9;  // 1 to 9, row by row from the bottom-left; any other value acts as 9

    CreaterMesh() = default;
    // The part is given here because the mesh is built as soon as the
    // component is added to an active object.
    explicit CreaterMesh(std::int32_t part) : part(part) {}

    // A square of side `width` centred on the origin, showing the square of
    // side `uvWidth` whose bottom-left corner is `uvOffset` in the texture.
    static std::shared_ptr<platform::Mesh> CreateMesh(float width, float uvWidth, platform::Vector2 uvOffset);
    // Where part `part` of the atlas starts.
    static platform::Vector2 OffsetOf(std::int32_t part);

    // Builds the square and hands it to the object's mesh renderer, adding
    // one when the object has none.
    void Awake() override;
};

}  // namespace pawpath
