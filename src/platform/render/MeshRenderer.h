// Draws a mesh at its object's transform with a material. Mesh and material
// are shared: several objects may show the same ones.
#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace pawpath::platform {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(Kind::Mesh) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

}  // namespace pawpath::platform
