/*
 * Turns pixel images into PNG bytes and back, in memory or through files. Saving encodes into a
 * byte vector first and then writes that vector out; loading reads the whole file and hands it to
 * the same decoder that in-memory bytes go through. Failures come back as an empty vector, an
 * empty optional or false, so callers must check the result. The functions keep no state between
 * calls.
 */
#include "platform/sdl/SdlImageService.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/sdl/SdlSurfaces.h"

namespace pawpath::platform {

namespace {

// SDL has no growing memory stream, so PNG bytes are collected through a
// write-only stream whose sink is a vector.
Sint64 VectorSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}

// The stream only appends, so its position equals the vector's size: after 12 bytes, a zero offset
// from the current place or the end gives 12. Other seeks fail with -1.
Sint64 VectorSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // libpng only asks where it is; the writer never moves backwards.
    auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return static_cast<Sint64>(out->size());
    return -1;
}

size_t VectorRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Returns the number of objects, not bytes, as SDL expects: size 4 and count 3 append 12 bytes and
// return 3.
size_t VectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}

// Frees only the stream; the vector belongs to EncodePng.
int VectorClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::vector<std::uint8_t> SdlImageService::EncodePng(const PixelImage& image) const {
    std::vector<std::uint8_t> out;
    if (image.IsEmpty()) return out;
    SurfacePtr surface = SurfaceFromImage(image);
    if (!surface) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return out;
    rw->size = VectorSize;
    rw->seek = VectorSeek;
    rw->read = VectorRead;
    rw->write = VectorWrite;
    rw->close = VectorClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    // The 1 makes SDL_image close the stream through VectorClose, so it must not be closed again
    // here. Clearing drops a partly written PNG, which keeps empty as the sign of failure.
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) out.clear();
    return out;
}

std::optional<PixelImage> SdlImageService::DecodePng(std::span<const std::uint8_t> bytes) const {
    if (bytes.empty()) return std::nullopt;
    // The stream reads the caller's bytes in place, so they must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return std::nullopt;
    // Only PNG: this is the service's contract, and it keeps other decoders
    // away from bytes the game did not make.
    if (IMG_isPNG(rw) == 0) {
        SDL_RWclose(rw);
        return std::nullopt;
    }
    SurfacePtr surface(IMG_LoadPNG_RW(rw));
    SDL_RWclose(rw);
    if (!surface) return std::nullopt;
    return ImageFromSurface(surface.get());
}

bool SdlImageService::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check lets a failed flush of buffered data show in the result.
    file.close();
    return static_cast<bool>(file);
}

std::optional<PixelImage> SdlImageService::LoadPngFile(const std::string& path) const {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // Opening at the end makes tellg give the file's size.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return DecodePng(bytes);
}

bool SdlImageService::SavePngFile(const PixelImage& image, const std::string& path) const {
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    // A failed encode stops before WriteFile, whose opening would truncate an existing file.
    return !bytes.empty() && WriteFile(path, bytes);
}

}  // namespace pawpath::platform
