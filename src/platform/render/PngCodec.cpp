#include "platform/render/PngCodec.h"

#include <png.h>
#include <zlib.h>

#include <atomic>
#include <cstring>

#include "platform/system/FileBytes.h"

namespace pawpath::platform {

namespace {

std::atomic<std::uint64_t> decodes{0};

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

// The signature and the header, up to the first pixel data.
bool BeginRead(ImageGuard& png, std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        SetError(error, "not a PNG file");
        return false;
    }
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
        SetError(error, png.image.message);
        return false;
    }
    // A damaged or hostile header can claim any size; the game's largest
    // sheet is a few thousand pixels a side.
    if (png.image.width > PngCodec::kMaxSide || png.image.height > PngCodec::kMaxSide) {
        SetError(error, "picture of " + std::to_string(png.image.width) + "x" + std::to_string(png.image.height) +
                            " is larger than " + std::to_string(PngCodec::kMaxSide) + " a side");
        return false;
    }
    return true;
}

// The writer's own output: `out` has room reserved for the largest file
// the rows can make, so appending never allocates (nor throws through libpng).
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    if (out->size() + length > out->capacity()) png_error(png, "the file outgrew its room");
    out->insert(out->end(), data, data + length);
}
void FlushNothing(png_structp) {}

// libpng's full writer, which alone lets the filter be chosen. Its errors
// jump back to the setjmp below, so no object with a destructor lives in
// this frame past it.
bool WriteUnfiltered(const PixelImage& image, std::vector<std::uint8_t>& out, std::string* error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        SetError(error, "libpng refused the picture");
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * 4;
    for (int y = 0; y < image.Height(); ++y) {
        png_write_row(png, const_cast<png_bytep>(image.Data() + static_cast<std::size_t>(y) * rowBytes));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> PngCodec::Encode(const PixelImage& image, std::string* error, Filtering filtering) {
    std::vector<std::uint8_t> out;
    if (image.IsEmpty()) {
        SetError(error, "empty image");
        return out;
    }
    if (filtering == Filtering::None) {
        // Deflate at worst stores the rows (a filter byte each) in blocks of
        // 64 KB with a few bytes apiece; the chunks add a little more.
        const std::size_t raw = (static_cast<std::size_t>(image.Width()) * 4 + 1) * image.Height();
        out.reserve(raw + raw / 16000 + 4096);
        if (!WriteUnfiltered(image, out, error)) out.clear();
        out.shrink_to_fit();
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

std::uint64_t PngCodec::DecodeCount() { return decodes.load(std::memory_order_relaxed); }

std::optional<PixelImage> PngCodec::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    decodes.fetch_add(1, std::memory_order_relaxed);
    ImageGuard png;
    if (!BeginRead(png, bytes, error)) return std::nullopt;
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

bool PngCodec::DecodeInto(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* pixels, int pitch,
                          ByteOrder order, std::string* error) {
    decodes.fetch_add(1, std::memory_order_relaxed);
    ImageGuard png;
    if (!BeginRead(png, bytes, error)) return false;
    if (static_cast<int>(png.image.width) != width || static_cast<int>(png.image.height) != height) {
        SetError(error, "it is " + std::to_string(png.image.width) + "x" + std::to_string(png.image.height) +
                            " now, not " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    png.image.format = order == ByteOrder::Rgba ? PNG_FORMAT_RGBA : order == ByteOrder::Bgra ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // For 8-bit channels the row stride counts bytes.
    if (!png_image_finish_read(&png.image, nullptr, pixels, pitch, nullptr)) {
        SetError(error, png.image.message);
        return false;
    }
    return true;
}

std::optional<PngCodec::Header> PngCodec::Inspect(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        SetError(error, "not a PNG file");
        return std::nullopt;
    }
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    };
    // Length, type, data, CRC-32 over type and data; the walk stops at IEND.
    std::size_t at = 8;
    bool ended = false;
    while (!ended) {
        if (bytes.size() - at < 12) {
            SetError(error, "the file ends inside a chunk (truncated)");
            return std::nullopt;
        }
        const std::uint32_t length = be32(at);
        if (length > bytes.size() - at - 12) {
            SetError(error, "the file ends inside a chunk (truncated)");
            return std::nullopt;
        }
        const std::uint8_t* typeAndData = bytes.data() + at + 4;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), typeAndData, static_cast<uInt>(length + 4));
        if (crc != be32(at + 8 + length)) {
            SetError(error, "a chunk's checksum is wrong (damaged file)");
            return std::nullopt;
        }
        ended = std::memcmp(typeAndData, "IEND", 4) == 0;
        at += 12 + length;
    }
    ImageGuard png;
    if (!BeginRead(png, bytes, error)) return std::nullopt;
    return Header{static_cast<int>(png.image.width), static_cast<int>(png.image.height)};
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

bool PngCodec::WriteFile(const PixelImage& image, const std::string& path, std::string* error, Filtering filtering) {
    std::string why;
    const std::vector<std::uint8_t> bytes = Encode(image, &why, filtering);
    if (bytes.empty() || !FileBytes::WriteAtomically(path, bytes, why)) {
        SetError(error, "cannot write " + path + ": " + why);
        return false;
    }
    return true;
}

}  // namespace pawpath::platform
