// Owning handles for SDL objects and the conversions between SDL surfaces
// and the engine's PixelImage.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/render/PixelImage.h"

namespace pawpath::platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

// A surface of `format` (4 bytes a pixel) whose pixels start clear. SDL's
// own clears every byte as it makes it, which takes the whole frame from the
// system at once; these come zeroed from the allocator, taken page by page
// only where something is drawn. A headless run draws nothing until its
// screenshot, and its 3.6 MB frame then costs nothing till that moment.
SurfacePtr ClearSurface(int width, int height, Uint32 format);
// A surface holding a copy of the image, in RGBA byte order.
SurfacePtr SurfaceFromImage(const PixelImage& image);
// Any surface converted to the engine's RGBA picture; nothing on failure.
std::optional<PixelImage> ImageFromSurface(SDL_Surface* surface);

}  // namespace pawpath::platform
