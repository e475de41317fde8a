/*
 * Makes zeroed 32-bit SDL surfaces and copies pictures between surfaces and PixelImage. Both
 * copies use RGBA32, whose bytes lie in R, G, B, A order on any machine, so rows move unchanged.
 * Failure gives a null pointer or nullopt.
 */
#include "platform/sdl/SdlSurfaces.h"

#include <cstring>

namespace pawpath::platform {

SurfacePtr ClearSurface(int width, int height, Uint32 format) {
    // The last test keeps width * 4 within an int: 536870911 passes, giving a pitch of 2147483644,
    // and one more is refused.
    if (width <= 0 || height <= 0 || SDL_BYTESPERPIXEL(format) != 4 || width > SDL_MAX_SINT32 / 4) return nullptr;
    const int pitch = width * 4;
    // Large blocks come from fresh zero pages that calloc need not clear.
    void* pixels = SDL_calloc(static_cast<std::size_t>(height), static_cast<std::size_t>(pitch));
    if (pixels == nullptr) {
        SDL_OutOfMemory();
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format));
    if (!surface) {
        // No surface took the pixels over, so they must be freed here.
        SDL_free(pixels);
        return nullptr;
    }
    // Handed over: SDL frees pixels it did not get from the caller.
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return surface;
}

SurfacePtr SurfaceFromImage(const PixelImage& image) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return surface;
    const int rowBytes = image.Width() * 4;
    auto* dst = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.Height(); ++y) {
        // The surface steps by its pitch, which may exceed rowBytes; the image's rows are packed.
        std::memcpy(dst + static_cast<std::size_t>(y) * surface->pitch,
                    image.Data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    return surface;
}

std::optional<PixelImage> ImageFromSurface(SDL_Surface* surface) {
    if (surface == nullptr) return std::nullopt;
    // Converts into a new surface, so the caller's stays unchanged and still belongs to the
    // caller.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    PixelImage image(rgba->w, rgba->h);
    const int rowBytes = rgba->w * 4;
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.Data() + static_cast<std::size_t>(y) * rowBytes,
                    src + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
    }
    return image;
}

}  // namespace pawpath::platform
