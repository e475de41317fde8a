// Draws a sprite at its object's transform, tinted by a colour.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace pawpath::platform {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(Kind::Sprite) {}

    Sprite sprite;
    Color color = Color::White();
};

}  // namespace pawpath::platform
