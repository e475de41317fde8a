// The clear surface the offscreen frame is drawn into: it starts as SDL's
// own does (every pixel zero), SDL's software renderer draws into it and
// reads it back, and freeing it frees its pixels (the sanitizers check that).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/SdlSurfaces.h"

using pawpath::platform::ClearSurface;
using pawpath::platform::RendererPtr;
using pawpath::platform::SurfacePtr;

// Makes a surface at three sizes, scans each byte of it, then draws one pixel in the far corner
// and reads it back through the renderer. The second test asks for sizes and a format that must
// give an empty pointer. The renderer is declared after the surface it draws into, so it is
// destroyed first.
TEST(SdlSurfaces, AClearSurfaceStartsZeroAndTakesDrawing) {
    struct Case {
        int width, height;
    } cases[] = {{1, 1}, {3, 5}, {1280, 720}};
    for (const Case& c : cases) {
        SurfacePtr surface = ClearSurface(c.width, c.height, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface) << SDL_GetError();
        ASSERT_EQ(surface->w, c.width);
        // Four bytes a pixel and no padding between rows, which the byte scan below relies on.
        ASSERT_EQ(surface->pitch, c.width * 4);
        EXPECT_EQ(surface->flags & SDL_PREALLOC, 0u) << "the surface owns its pixels";
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        std::size_t nonZero = 0;
        for (std::size_t k = 0; k < static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(c.height); ++k) {
            nonZero += bytes[k] != 0;
        }
        EXPECT_EQ(nonZero, 0u) << c.width << "x" << c.height;

        RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        SDL_SetRenderDrawColor(renderer.get(), 10, 20, 30, 255);
        // The last pixel of the last row, so a buffer that is too short would show here.
        const SDL_Rect corner{c.width - 1, c.height - 1, 1, 1};
        SDL_RenderFillRect(renderer.get(), &corner);
        Uint32 pixel = 0;
        ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
        // Alpha 255, then 10, 20 and 30 in hexadecimal: FF 0A 14 1E.
        EXPECT_EQ(pixel, 0xFF0A141Eu);
        // At 1x1 the first pixel is the one just drawn.
        if (c.width > 1) {
            const SDL_Rect first{0, 0, 1, 1};
            ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), &first, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
            EXPECT_EQ(pixel, 0u) << "only the drawn pixel changed";
        }
    }
}

TEST(SdlSurfaces, AClearSurfaceRefusesWhatItCannotHold) {
    EXPECT_FALSE(ClearSurface(0, 10, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(ClearSurface(10, -1, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(ClearSurface(10, 10, SDL_PIXELFORMAT_RGB565)) << "two bytes a pixel is not what it makes";
    // The width fits an int, but four bytes for each pixel makes a row of 4294967292 bytes, which
    // does not.
    EXPECT_FALSE(ClearSurface(SDL_MAX_SINT32 / 2, 2, SDL_PIXELFORMAT_ARGB8888));
}
