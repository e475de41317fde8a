#include "platform/render/Renderer.h"

#include <algorithm>

namespace pawpath::platform {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

Renderer::Renderer(Kind kind) : kind(kind) { Registry().push_back(this); }

Renderer::~Renderer() {
    // Scenes tear down in creation order, so the one to drop is usually near the front.
    auto& all = Registry();
    all.erase(std::find(all.begin(), all.end(), this));
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

}  // namespace pawpath::platform
