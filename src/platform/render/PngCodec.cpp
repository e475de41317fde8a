#include "platform/render/PngCodec.h"

#include <png.h>

#include <cstring>

#include "platform/services/FileBytes.h"

namespace pawpath::platform {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The simplified interface keeps libpng's longjmp inside libpng, so no C++
// frame is ever jumped over.
struct ImageGuard {
    png_image image;
    ImageGuard() {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~ImageGuard() { png_image_free(&image); }
    ImageGuard(const ImageGuard&) = delete;
    ImageGuard& operator=(const ImageGuard&) = delete;
};

}  // namespace

std::vector<std::uint8_t> PngCodec::Encode(const PixelImage& image, std::string* error) {
    std::vector<std::uint8_t> out;
    if (image.IsEmpty()) {
        SetError(error, "empty image");
        return out;
    }
    ImageGuard png;
    png.image.width = static_cast<png_uint_32>(image.Width());
    png.image.height = static_cast<png_uint_32>(image.Height());
    png.image.format = PNG_FORMAT_RGBA;
    // First the size, then the bytes: libpng has no growing buffer of its own.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, image.Data(), 0, nullptr)) {
        SetError(error, png.image.message);
        return out;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, image.Data(), 0, nullptr)) {
        SetError(error, png.image.message);
        out.clear();
        return out;
    }
    out.resize(size);
    return out;
}

std::optional<PixelImage> PngCodec::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        SetError(error, "not a PNG file");
        return std::nullopt;
    }
    ImageGuard png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
        SetError(error, png.image.message);
        return std::nullopt;
    }
    // A damaged or hostile header can claim any size; the game's largest
    // sheet is a few thousand pixels a side.
    if (png.image.width > kMaxSide || png.image.height > kMaxSide) {
        SetError(error, "picture of " + std::to_string(png.image.width) + "x" + std::to_string(png.image.height) +
                            " is larger than " + std::to_string(kMaxSide) + " a side");
        return std::nullopt;
    }
    png.image.format = PNG_FORMAT_RGBA;
    PixelImage image(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    if (!png_image_finish_read(&png.image, nullptr, image.Data(), 0, nullptr)) {
        SetError(error, png.image.message);
        return std::nullopt;
    }
    // libpng only warns about some damage (a bad checksum of an ancillary
    // chunk, data after the end) and still gives pixels; those are fine.
    return image;
}

std::optional<PixelImage> PngCodec::ReadFile(const std::string& path, std::string* error) {
    std::string why;
    const std::optional<std::vector<std::uint8_t>> bytes = FileBytes::Read(path, why);
    if (!bytes) {
        SetError(error, "cannot read " + path + ": " + why);
        return std::nullopt;
    }
    std::optional<PixelImage> image = Decode(*bytes, &why);
    if (!image) SetError(error, "cannot read " + path + ": " + why);
    return image;
}

bool PngCodec::WriteFile(const PixelImage& image, const std::string& path, std::string* error) {
    std::string why;
    const std::vector<std::uint8_t> bytes = Encode(image, &why);
    if (bytes.empty() || !FileBytes::WriteAtomically(path, bytes, why)) {
        SetError(error, "cannot write " + path + ": " + why);
        return false;
    }
    return true;
}

}  // namespace pawpath::platform
