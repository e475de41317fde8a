// The stretch done here on threads must give SDL's own software stretch to
// the last bit: the scaled copies it makes stand in for SDL's on screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/BilinearStretch.h"
#include "platform/sdl/SdlSurfaces.h"

namespace pawpath::platform {
namespace {

SurfacePtr Noise(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    std::mt19937 random(static_cast<std::uint32_t>(w * 131 + h));
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = static_cast<std::uint32_t>(random());
    }
    return s;
}

int Differing(const SDL_Surface& a, const SDL_Surface& b) {
    int differing = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch);
        const auto* rb = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) differing += ra[x] != rb[x];
    }
    return differing;
}

TEST(BilinearStretchTest, GivesSdlsSoftwareStretchExactly) {
    struct Case {
        SDL_Rect source;  // within a 64 x 48 picture
        int w, h;
        int threads;
    };
    const std::vector<Case> cases = {
        {{0, 0, 64, 48}, 192, 144, 1},   // three times, as a 1280 x 720 backdrop on a 4K screen
        {{0, 0, 64, 48}, 193, 97, 3},    // odd sizes, uneven bands
        {{0, 0, 64, 48}, 37, 29, 2},     // down
        {{5, 3, 40, 30}, 91, 250, 4},    // part of the picture
        {{5, 3, 40, 30}, 17, 200, 4},    // narrower, taller
        {{0, 0, 2, 2}, 50, 40, 2},       // the smallest source: every target pixel is an edge mix
        {{10, 10, 3, 48 - 10}, 3, 38, 1},  // one axis unscaled
        {{0, 0, 64, 48}, 1, 1, 1},       // a single pixel
        {{0, 0, 64, 48}, 640, 17, 8},    // more threads than sensible bands
    };
    SDL_SetMainReady();
    SDL_Init(0);
    const SurfacePtr source = Noise(64, 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.w << "x" << c.source.h << " -> " << c.w << "x" << c.h);
        ASSERT_TRUE(BilinearStretch::Supported(c.source.w, c.source.h, c.w, c.h));
        SurfacePtr bySdl(SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_EQ(SDL_SoftStretchLinear(source.get(), &c.source, bySdl.get(), nullptr), 0) << SDL_GetError();

        SurfacePtr here(SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888));
        const auto* from = static_cast<const std::uint8_t*>(source->pixels) + c.source.y * source->pitch + c.source.x * 4;
        BilinearStretch(c.source.w, c.source.h, c.w, c.h)
            .Run(from, source->pitch, static_cast<std::uint8_t*>(here->pixels), here->pitch, c.threads);
        EXPECT_EQ(Differing(*bySdl, *here), 0);
    }
    SDL_Quit();
}

TEST(BilinearStretchTest, LeavesToSdlWhatItWouldReadPastTheSourceFor) {
    EXPECT_FALSE(BilinearStretch::Supported(1, 40, 10, 80));
    EXPECT_FALSE(BilinearStretch::Supported(40, 1, 80, 10));
    EXPECT_FALSE(BilinearStretch::Supported(40, 40, 70000, 10));
    EXPECT_FALSE(BilinearStretch::Supported(40, 40, 0, 10));
    EXPECT_TRUE(BilinearStretch::Supported(2, 2, 1, 1));
}

}  // namespace
}  // namespace pawpath::platform
