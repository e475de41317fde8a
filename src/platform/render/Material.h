// How a mesh is painted: its main texture (none = plain colour) and a tint.
#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace pawpath::platform {

struct Material {
    std::shared_ptr<Texture> mainTexture;
    Color color = Color::White();
};

}  // namespace pawpath::platform
