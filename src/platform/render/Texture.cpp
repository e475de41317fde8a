#include "platform/render/Texture.h"

#include <atomic>

namespace pawpath::platform {

namespace {
// Ids are never reused, so a backend cache keyed by id cannot confuse a new
// texture with a freed one that happened to live at the same address.
std::atomic<std::uint64_t> nextTextureId{1};

std::shared_ptr<PixelImage> OrEmpty(std::shared_ptr<PixelImage> image) {
    return image ? std::move(image) : std::make_shared<PixelImage>();
}
}  // namespace

Texture::Texture(std::shared_ptr<PixelImage> image)
    : image(OrEmpty(std::move(image))), id(nextTextureId.fetch_add(1)) {}

Texture::Texture(PixelImage image) : Texture(std::make_shared<PixelImage>(std::move(image))) {}

PixelImage& Texture::EditImage() {
    ++version;
    return *image;
}

void Texture::SetImage(std::shared_ptr<PixelImage> replacement) {
    image = OrEmpty(std::move(replacement));
    ++version;
}

}  // namespace pawpath::platform
