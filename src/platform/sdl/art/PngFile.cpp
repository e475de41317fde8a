#include "platform/sdl/art/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return {};
    }
    PixelImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.Data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace pawpath::platform
