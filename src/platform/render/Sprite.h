// A picture cut from a texture: the rectangle it occupies, the point it turns
// about and how many texture pixels make one world unit. A small value type.
#pragma once

#include <memory>

#include "platform/math/PixelRect.h"
#include "platform/render/Texture.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace pawpath::platform {

struct Sprite {
    std::shared_ptr<Texture> texture;
    PixelRect rect;                  // in texture pixels, origin top-left, y down
    Vector2 pivot{0.5f, 0.5f};       // fraction of the rect, (0, 0) = bottom-left, y up like the world
    float pixelsPerUnit = 100.0f;
    // Widths, in texture pixels, of the left, bottom, right and top edges
    // that a sliced image keeps at their own size; all zero: not sliced.
    Vector4 border{};

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f)
        : texture(std::move(texture)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}
    // The whole texture as one sprite.
    static Sprite Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    bool IsValid() const { return texture != nullptr && rect.width > 0 && rect.height > 0; }
    bool IsSliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    Vector2 WorldSize() const;

    bool operator==(const Sprite& o) const {
        return texture == o.texture && rect == o.rect && pivot == o.pivot && pixelsPerUnit == o.pixelsPerUnit &&
               border == o.border;
    }
};

}  // namespace pawpath::platform
