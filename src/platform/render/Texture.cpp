#include "platform/render/Texture.h"

#include <atomic>
#include <optional>

#include "platform/render/PngCodec.h"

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

Texture::Texture(std::vector<std::uint8_t> png, int width, int height)
    : png(std::move(png)), pngWidth(width), pngHeight(height), id(nextTextureId.fetch_add(1)) {}

std::shared_ptr<Texture> Texture::FromPng(std::span<const std::uint8_t> bytes, std::string* error) {
    const std::optional<PngCodec::Header> header = PngCodec::Inspect(bytes, error);
    if (!header) return nullptr;
    return std::shared_ptr<Texture>(
        new Texture(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), header->width, header->height));
}

const PixelImage& Texture::GetImage() const {
    if (!image) {
        ++decodes;
        std::optional<PixelImage> decoded = ahead.valid() ? ahead.get() : PngCodec::Decode(png);
        image = std::make_shared<PixelImage>(decoded ? std::move(*decoded) : PixelImage(pngWidth, pngHeight));
    }
    return *image;
}

const Texture* Texture::Denser() const {
    if (!denser && makeDenser) {
        // Asked once: a copy that cannot be made is not tried every frame.
        const auto make = std::move(makeDenser);
        makeDenser = nullptr;
        denser = make();
    }
    return denser.get();
}

void Texture::DecodeAhead() const {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser build without threads has no worker to hand the decode to:
    // the draw decodes the picture when it needs it.
    return;
#endif
    if (image || ahead.valid() || png.empty()) return;
    const std::vector<std::uint8_t>* bytes = &png;
    ahead = std::async(std::launch::async, [bytes] { return PngCodec::Decode(*bytes); });
}

PixelImage& Texture::EditImage() {
    GetImage();
    png.clear();
    png.shrink_to_fit();
    ++version;
    return *image;
}

void Texture::SetImage(std::shared_ptr<PixelImage> replacement) {
    if (ahead.valid()) ahead.wait();  // the worker still reads the file's bytes
    ahead = {};
    image = OrEmpty(std::move(replacement));
    png.clear();
    png.shrink_to_fit();
    ++version;
}

void Texture::MarkChanged() {
    if (ahead.valid()) GetImage();  // the worker still reads the file's bytes
    png.clear();
    png.shrink_to_fit();
    ++version;
}

void Texture::ReleaseDecodedPixels() const {
    // A second decode means game code reads these pixels too (a burst cuts
    // its pieces from the sheet): decoding once more each time would cost
    // more than the memory saved.
    if (!png.empty() && decodes == 1) image.reset();
}

}  // namespace pawpath::platform
