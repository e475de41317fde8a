#include "platform/sdl/art/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>
#include <utility>

#include "platform/sdl/SdlSurfaces.h"

namespace pawpath::platform {

namespace {
// SDL_image loads its PNG codec on first use, and that is not thread-safe;
// the asset tool draws on several threads and meets here.
std::mutex codecLock;
}  // namespace

bool PngFile::Save(const PixelImage& image, const std::string& path, std::string* error) {
    if (image.IsEmpty()) {
        if (error) *error = "empty image";
        return false;
    }
    // SDL only reads through the pointer here; the surface borrows the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.Data()), image.Width(), image.Height(), 32, image.Width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = false;
    {
        const std::lock_guard<std::mutex> hold(codecLock);
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
    }
    if (!ok && error) *error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

PixelImage PngFile::Load(const std::string& path, std::string* error) {
    SDL_Surface* loaded = nullptr;
    {
        const std::lock_guard<std::mutex> hold(codecLock);
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) {
        if (error) *error = "cannot read " + path + ": " + IMG_GetError();
        return {};
    }
    std::optional<PixelImage> image = ImageFromSurface(loaded);
    SDL_FreeSurface(loaded);
    if (!image) {
        if (error) *error = SDL_GetError();
        return {};
    }
    return std::move(*image);
}

}  // namespace pawpath::platform
