// A picture blitted from its copy scaled once must be the very picture SDL's
// software renderer draws when it scales the copy itself: the same sizes and
// places (SDL cuts fractions off), tints, fades and blends, on the screen or
// past its edge.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/ScaledCopyCache.h"
#include "platform/sdl/SdlSurfaces.h"

namespace pawpath::platform {
namespace {

constexpr int kScreenW = 160;
constexpr int kScreenH = 120;

struct Sdl {
    Sdl() {
        SDL_SetMainReady();
        SDL_Init(0);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    }
    ~Sdl() {
        renderer.reset();
        surface.reset();
        SDL_Quit();
    }
    // A picture of noise with every kind of alpha, so that any difference
    // in sampling shows.
    TexturePtr Noise(int w, int h, SDL_ScaleMode filter, int access = SDL_TEXTUREACCESS_STATIC) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
        std::mt19937 random(7);
        for (std::uint32_t& p : pixels) p = static_cast<std::uint32_t>(random());
        for (std::size_t i = 0; i < pixels.size(); i += 5) pixels[i] |= 0xFF000000u;  // fully opaque ones too
        TexturePtr t(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, access, w, h));
        SDL_UpdateTexture(t.get(), nullptr, pixels.data(), w * 4);
        SDL_SetTextureScaleMode(t.get(), filter);
        return t;
    }
    // A backdrop that is not flat, for the blend to mix with.
    void Backdrop() {
        for (int y = 0; y < kScreenH; y += 8) {
            for (int x = 0; x < kScreenW; x += 8) {
                SDL_SetRenderDrawColor(renderer.get(), static_cast<Uint8>(x * 3), static_cast<Uint8>(y * 2), 90, 255);
                const SDL_Rect cell{x, y, 8, 8};
                SDL_RenderFillRect(renderer.get(), &cell);
            }
        }
    }
    std::vector<std::uint32_t> Pixels() {
        SDL_RenderFlush(renderer.get());
        std::vector<std::uint32_t> out(static_cast<std::size_t>(kScreenW) * kScreenH);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kScreenW * 4);
        return out;
    }
    SurfacePtr surface;
    RendererPtr renderer;
};

struct Case {
    const char* name;
    SDL_Rect source;
    SDL_FRect place;
    SDL_Color tint;
    SDL_BlendMode blend;
    SDL_ScaleMode filter;
    // A streaming picture is scaled by the game's own stretch rather than by
    // SDL, and one scaled this large on threads.
    bool ownStretch = false;
};

TEST(ScaledCopyCacheTest, ACopyScaledOnceBlitsTheSamePixelsAsSdlsScaledCopy) {
    const std::vector<Case> cases = {
        {"up, fractional place", {0, 0, 24, 20}, {10.6f, 7.3f, 61.8f, 47.2f}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear},
        {"down, part of the picture", {5, 3, 30, 28}, {40.2f, 30.9f, 13.4f, 11.9f}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear},
        {"tinted and faded", {0, 0, 40, 32}, {3.5f, 60.5f, 90.0f, 41.0f}, {200, 120, 60, 140}, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear},
        {"no blending", {2, 2, 16, 16}, {100.0f, 10.0f, 37.0f, 29.0f}, {255, 255, 255, 255}, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear},
        {"no blending, faded", {2, 2, 16, 16}, {100.0f, 10.0f, 37.0f, 29.0f}, {255, 255, 255, 90}, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear},
        {"past the screen's edge", {0, 0, 40, 32}, {130.7f, -12.4f, 55.0f, 50.0f}, {255, 255, 255, 200}, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear},
        {"one axis only", {0, 0, 40, 32}, {20.0f, 70.0f, 40.0f, 45.0f}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear},
        // Nearest: SDL's blended copy samples in another phase than its plain
        // stretch; the copy is the plain stretch's, as SDL draws it unblended.
        {"nearest, up", {0, 0, 24, 20}, {10.6f, 7.3f, 61.8f, 47.2f}, {255, 255, 255, 255}, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest},
        {"nearest, down", {4, 1, 36, 30}, {60.0f, 50.0f, 17.0f, 13.0f}, {255, 255, 255, 255}, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest},
        {"own stretch, up, tinted", {3, 2, 30, 25}, {12.3f, 20.8f, 77.7f, 51.1f}, {180, 255, 255, 220}, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, true},
        {"own stretch, down, unblended", {0, 0, 40, 32}, {50.5f, 40.5f, 23.0f, 17.0f}, {255, 255, 255, 255}, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear, true},
        {"on threads, past every edge", {0, 0, 40, 32}, {-300.6f, -250.2f, 700.9f, 600.4f}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, true},
        {"on threads, part of the picture, faded", {3, 5, 30, 21}, {-20.0f, -500.5f, 800.0f, 640.0f}, {200, 255, 90, 150}, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, true},
    };
    Sdl sdl;
    ASSERT_TRUE(sdl.renderer);
    SDL_Renderer* r = sdl.renderer.get();
    ScaledCopyCache cache;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturePtr picture =
            sdl.Noise(40, 32, c.filter, c.ownStretch ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC);
        ASSERT_TRUE(picture);

        sdl.Backdrop();
        SDL_SetTextureColorMod(picture.get(), c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(picture.get(), c.tint.a);
        SDL_SetTextureBlendMode(picture.get(), c.blend);
        SDL_RenderCopyF(r, picture.get(), &c.source, &c.place);
        const std::vector<std::uint32_t> scaledBySdl = sdl.Pixels();

        sdl.Backdrop();
        const int w = static_cast<int>(c.place.w), h = static_cast<int>(c.place.h);
        SDL_Texture* copy = cache.Get(r, 1, picture.get(), 1, 1, c.source, w, h);
        ASSERT_NE(copy, nullptr);
        int copyW = 0, copyH = 0, access = 0;
        SDL_QueryTexture(copy, nullptr, &access, &copyW, &copyH);
        EXPECT_EQ(access == SDL_TEXTUREACCESS_STREAMING, c.ownStretch);
        EXPECT_EQ(copyW, w);
        EXPECT_EQ(copyH, h);
        SDL_SetTextureColorMod(copy, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(copy, c.tint.a);
        SDL_SetTextureBlendMode(copy, c.blend);
        const SDL_Rect at{static_cast<int>(c.place.x), static_cast<int>(c.place.y), w, h};
        SDL_RenderCopy(r, copy, nullptr, &at);
        const std::vector<std::uint32_t> fromCopy = sdl.Pixels();

        int differing = 0;
        for (std::size_t i = 0; i < fromCopy.size(); ++i) differing += fromCopy[i] != scaledBySdl[i];
        EXPECT_EQ(differing, 0);
        cache.Clear();
    }
}

TEST(ScaledCopyCacheTest, CopiesAreKeptPerPictureVersionAndSizeAndDroppedWhenUnused) {
    Sdl sdl;
    ASSERT_TRUE(sdl.renderer);
    SDL_Renderer* r = sdl.renderer.get();
    TexturePtr picture = sdl.Noise(40, 32, SDL_ScaleModeLinear);
    ScaledCopyCache cache;
    const SDL_Rect all{0, 0, 40, 32};
    SDL_Texture* first = cache.Get(r, 1, picture.get(), 9, 1, all, 80, 64);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get(r, 1, picture.get(), 9, 1, all, 80, 64), first);  // kept
    cache.Get(r, 1, picture.get(), 9, 2, all, 80, 64);  // the picture was edited
    cache.Get(r, 1, picture.get(), 9, 2, all, 81, 64);  // another size
    EXPECT_EQ(cache.MadeCount(), 3u);
    EXPECT_EQ(cache.Bytes(), 80u * 64 * 4 * 2 + 81u * 64 * 4);
    EXPECT_EQ(cache.Get(r, 1, picture.get(), 9, 1, all, 0, 64), nullptr);  // nothing to draw

    // Frame by frame, with the one copy used again in a second frame: that
    // one is kept for the long while, the others, used in one frame only,
    // go sooner. Ages are checked every few frames.
    std::uint64_t frame = 0;
    auto endFramesUntil = [&](std::uint64_t last) {
        for (; frame <= last; ++frame) {
            if (frame == 1) cache.Get(r, 1, picture.get(), 9, 2, all, 81, 64);
            cache.EndFrame();
        }
    };
    endFramesUntil(ScaledCopyCache::kKeepOnceFrames - 1);
    EXPECT_EQ(cache.Count(), 3u);
    endFramesUntil(ScaledCopyCache::kKeepOnceFrames + ScaledCopyCache::kSweepFrames);
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Bytes(), 81u * 64 * 4);
    endFramesUntil(ScaledCopyCache::kKeepFrames);
    EXPECT_EQ(cache.Count(), 1u);
    endFramesUntil(ScaledCopyCache::kKeepFrames + 1 + ScaledCopyCache::kSweepFrames);
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
}  // namespace pawpath::platform
