/*
 * Makes whole-texture sprites and converts a sprite's pixel rectangle to world units.
 */
#include "platform/render/Sprite.h"

namespace pawpath::platform {

Sprite Sprite::Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Measured before the move below empties `texture`; a null one gives a 0x0 rect.
    const PixelRect r{0, 0, texture ? static_cast<float>(texture->Width()) : 0.0f,
                      texture ? static_cast<float>(texture->Height()) : 0.0f};
    return Sprite(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

Vector2 Sprite::WorldSize() const {
    if (pixelsPerUnit <= 0.0f) return {};
    // 200 pixels at 100 per unit span 2 units.
    return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
}

}  // namespace pawpath::platform
