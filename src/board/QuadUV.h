// A rectangle whose picture is centred sideways and repeats when the
// rectangle is wider than one picture: the backdrop behind the board, which
// keeps wide screens covered without stretching the art.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace pawpath::platform {
class GameObject;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

class QuadUV : public platform::Component {
public:
    float width = 1.0f;   // in object units, and the number of pictures across
    float height = 1.0f;  // in object units

    static std::shared_ptr<platform::Mesh> Build(float width, float height);

    // Builds the rectangle and gives it to the object's mesh renderer as its
    // own mesh, adding a renderer when the object has none.
    void Start() override;

    // The backdrop: `picture` (a whole texture, set to repeat) shown
    // `repeats` times across, one copy centred on `centre` and `viewHeight`
    // world units tall, so the copies keep the picture's shape.
    static platform::GameObject& MakeBackdrop(platform::Scene& scene, const platform::Sprite& picture,
                                              platform::Vector3 centre, float viewHeight, int sortingOrder,
                                              float repeats = 3.0f);
};

}  // namespace pawpath
