#include "platform/render/Texture.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include "platform/system/FileBytes.h"

namespace pawpath::platform {

namespace {
// Ids are never reused, so a backend cache keyed by id cannot confuse a new
// texture with a freed one that happened to live at the same address.
std::atomic<std::uint64_t> nextTextureId{1};

std::shared_ptr<PixelImage> OrEmpty(std::shared_ptr<PixelImage> image) {
    return image ? std::move(image) : std::make_shared<PixelImage>();
}

std::mutex problemLogLock;
std::function<void(const std::string&)> problemLog;
}  // namespace

void Texture::LogProblem(const std::string& line) {
    const std::lock_guard<std::mutex> hold(problemLogLock);
    if (problemLog) {
        problemLog(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

Texture::Texture(std::shared_ptr<PixelImage> image)
    : image(OrEmpty(std::move(image))), id(nextTextureId.fetch_add(1)) {}

Texture::Texture(PixelImage image) : Texture(std::make_shared<PixelImage>(std::move(image))) {}

Texture::Texture(std::vector<std::uint8_t> png, std::string path, int width, int height)
    : png(std::move(png)), pngPath(std::move(path)), pngWidth(width), pngHeight(height),
      id(nextTextureId.fetch_add(1)) {}

std::shared_ptr<Texture> Texture::FromPng(std::span<const std::uint8_t> bytes, std::string* error) {
    const std::optional<PngCodec::Header> header = PngCodec::Inspect(bytes, error);
    if (!header) return nullptr;
    return std::shared_ptr<Texture>(
        new Texture(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), {}, header->width, header->height));
}

std::shared_ptr<Texture> Texture::FromPngFile(std::string path, std::span<const std::uint8_t> bytes,
                                              std::string* error) {
    const std::optional<PngCodec::Header> header = PngCodec::Inspect(bytes, error);
    if (!header) return nullptr;
    if (path.empty()) return FromPng(bytes, error);
    return std::shared_ptr<Texture>(new Texture({}, std::move(path), header->width, header->height));
}

void Texture::SetProblemLog(std::function<void(const std::string&)> log) {
    const std::lock_guard<std::mutex> hold(problemLogLock);
    problemLog = std::move(log);
}

std::string Texture::FileName() const {
    return pngPath.empty() ? "a " + std::to_string(pngWidth) + "x" + std::to_string(pngHeight) + " picture" : pngPath;
}

Texture::Decoded Texture::DecodeFile() const {
    Decoded result;
    std::optional<std::vector<std::uint8_t>> read;
    std::span<const std::uint8_t> bytes = png;
    if (png.empty()) {
        read = FileBytes::Read(pngPath, result.error);
        if (!read) return result;
        bytes = *read;
    }
    result.image = PngCodec::Decode(bytes, &result.error);
    // The file may have been replaced since it was checked: a picture of
    // another size would not match the rectangles cut from this one.
    if (result.image && (result.image->Width() != pngWidth || result.image->Height() != pngHeight)) {
        result.error = "it is " + std::to_string(result.image->Width()) + "x" + std::to_string(result.image->Height()) +
                       " now, not " + std::to_string(pngWidth) + "x" + std::to_string(pngHeight);
        result.image.reset();
    }
    return result;
}

const PixelImage& Texture::GetImage() const {
    if (!image) {
        ++decodes;
        Decoded decoded = ahead.valid() ? ahead.get() : DecodeFile();
        if (!decoded.image) {
            LogProblem("pictures: cannot decode " + FileName() + " (" + decoded.error + "); it is drawn clear");
        }
        image = std::make_shared<PixelImage>(decoded.image ? std::move(*decoded.image) : PixelImage(pngWidth, pngHeight));
    }
    return *image;
}

bool Texture::DecodeInto(std::uint8_t* pixels, int pitch, PngCodec::ByteOrder order, std::string* error) const {
    ++decodes;
    std::string why;
    bool ok = false;
    if (!png.empty()) {
        ok = PngCodec::DecodeInto(png, pngWidth, pngHeight, pixels, pitch, order, &why);
    } else if (const std::optional<std::vector<std::uint8_t>> bytes = FileBytes::Read(pngPath, why)) {
        ok = PngCodec::DecodeInto(*bytes, pngWidth, pngHeight, pixels, pitch, order, &why);
    }
    if (!ok) {
        for (int y = 0; y < pngHeight; ++y) std::memset(pixels + static_cast<std::ptrdiff_t>(y) * pitch, 0, static_cast<std::size_t>(pngWidth) * 4);
        if (error) *error = "cannot decode " + FileName() + " (" + why + ")";
    }
    return ok;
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
    if (image || ahead.valid() || !HasFile()) return;
    ahead = std::async(std::launch::async, [this] { return DecodeFile(); });
}

void Texture::DropFile() {
    png.clear();
    png.shrink_to_fit();
    pngPath.clear();
}

PixelImage& Texture::EditImage() {
    GetImage();
    DropFile();
    ++version;
    return *image;
}

void Texture::SetImage(std::shared_ptr<PixelImage> replacement) {
    if (ahead.valid()) ahead.wait();  // the worker still reads the file
    ahead = {};
    image = OrEmpty(std::move(replacement));
    DropFile();
    ++version;
}

void Texture::MarkChanged() {
    if (ahead.valid()) GetImage();  // the worker still reads the file
    DropFile();
    ++version;
}

void Texture::ReleaseDecodedPixels() const {
    // A second decode means game code reads these pixels too (a burst cuts
    // its pieces from the sheet): decoding once more each time would cost
    // more than the memory saved.
    if (HasFile() && decodes == 1) image.reset();
}

}  // namespace pawpath::platform
