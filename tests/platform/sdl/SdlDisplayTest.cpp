/*
 * Checks three parts of SdlDisplay: how it sorts GL renderer strings, how it pages memory in, and
 * what a window keeps through a resize. The first two go through static functions and need neither
 * SDL_Init nor a window. The paging test asks the kernel through mincore which pages are resident,
 * so it sees the effect of the touch and not just its return. The resize test opens a window on
 * SDL's offscreen driver and skips itself where SDL cannot start that driver.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessApplicationService.h"
#include "platform/sdl/SdlDisplay.h"

using pawpath::platform::Color;
using pawpath::platform::HeadlessApplicationService;
using pawpath::platform::PixelImage;
using pawpath::platform::RendererChoice;
using pawpath::platform::SdlDisplay;

TEST(SdlDisplay, TellsGlOnTheProcessorFromAGpu) {
    // The word LLVM alone decides nothing: it stands in the llvmpipe row, which is software, and
    // in the Radeon row, which is a GPU.
    struct Case {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlDisplay::IsSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
}

// Paging a window's new frame surface in must reach every page of it, from
// any start and length and however the pages are shared out, and leave every
// byte as it was: a surface SDL kept still holds the picture on screen.
TEST(SdlDisplay, TouchingPagesReachesEveryPageAndChangesNoByte) {
    // The page indices below are worked out with this size while mincore counts in the system's
    // pages, so the two must agree.
    constexpr std::size_t kPage = 4096;
    // The cases sit on page borders: 100 with kPage - 100 bytes ends on the last byte of page 0,
    // 100 with kPage spills into page 1, and kPage - 1 with 2 puts one byte on each of two pages,
    // with more threads than pages.
    struct Case {
        std::size_t offset;
        std::size_t bytes;
        unsigned threads;
    } cases[] = {
        {0, 1, 4}, {100, kPage - 100, 4}, {100, kPage, 3}, {kPage - 1, 2, 8},
        {17, 5 * kPage + 3, 3}, {0, 64 * kPage, 4}, {333, 257 * kPage + 1, 64}, {5, 40 * kPage, 1},
    };
    for (const Case& c : cases) {
        const std::size_t span = c.offset + c.bytes + kPage;
        // A new anonymous mapping for each case starts with no page resident; memory reused from
        // the heap could already be paged in and prove nothing.
        auto* region = static_cast<unsigned char*>(mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        ASSERT_NE(region, MAP_FAILED);
        const std::size_t first = c.offset / kPage;
        // The last byte touched is one before the end: from 4095 for 2 bytes it is byte 4096, on
        // page 1.
        const std::size_t last = (c.offset + c.bytes - 1) / kPage;
        std::vector<unsigned char> resident(span / kPage + 1);
        ASSERT_EQ(mincore(region, span, resident.data()), 0);
        // Only the lowest bit of a mincore byte tells residency, so the rest is masked off.
        ASSERT_EQ(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) != 0; }), 0);

        int ran = 0;
        SdlDisplay::TouchPages(region + c.offset, c.bytes, c.threads, [&ran] { ++ran; });
        EXPECT_EQ(ran, 1);
        ASSERT_EQ(mincore(region, span, resident.data()), 0);
        for (std::size_t page = first; page <= last; ++page) {
            EXPECT_NE(resident[page] & 1, 0)
                << "page " << page << " of a touch of " << c.bytes << " bytes from " << c.offset << " on " << c.threads
                << " threads";
        }
        munmap(region, span);
    }

    std::vector<unsigned char> picture(9 * kPage + 77);
    // 131 is odd, so the bytes run through all 256 values before they repeat, beginning 7, 138.
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<unsigned char>(i * 131 + 7);
    const std::vector<unsigned char> before = picture;
    SdlDisplay::TouchPages(picture.data() + 3, picture.size() - 3, 4);
    EXPECT_EQ(picture, before);

    int ran = 0;
    SdlDisplay::TouchPages(nullptr, 0, 4, [&ran] { ++ran; });
    EXPECT_EQ(ran, 1);  // the window still moves when there is nothing to page in
}

// A window resized on the software renderer keeps its renderer, so every
// texture uploaded for it stays; only its frame surface is new.
TEST(SdlDisplay, AResizedSoftwareWindowKeepsItsRendererAndDrawsAtTheNewSize) {
    SDL_SetMainReady();
    // SDL picks its video driver inside SDL_Init, so the hint has to be set before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen video driver: " << SDL_GetError();
    {
        // The inner block destroys the display before SDL_Quit, and the log, declared first,
        // outlives the display that was given it.
        HeadlessApplicationService log;
        std::unique_ptr<SdlDisplay> display = SdlDisplay::OpenWindow("test", 96, 54, log, RendererChoice::Software);
        ASSERT_TRUE(display);
        SDL_Renderer* renderer = display->GetRenderer();
        const int generation = display->GetRendererGeneration();
        // A texture dies with its renderer, so this one still answering a query after the resize
        // shows that the renderer was not rebuilt.
        SDL_Texture* kept = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
        ASSERT_NE(kept, nullptr);

        display->Resize(54, 96, SDL_Point{10, 20});
        EXPECT_EQ(display->GetRenderer(), renderer);
        EXPECT_EQ(display->GetRendererGeneration(), generation);
        EXPECT_EQ(display->GetPixelWidth(), 54);
        EXPECT_EQ(display->GetPixelHeight(), 96);
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(display->GetWindow(), &x, &y);
        EXPECT_EQ(x, 10);
        EXPECT_EQ(y, 20);
        int w = 0;
        EXPECT_EQ(SDL_QueryTexture(kept, nullptr, nullptr, &w, nullptr), 0);
        EXPECT_EQ(w, 4);

        SDL_SetRenderDrawColor(renderer, 200, 40, 10, 255);
        SDL_RenderClear(renderer);
        const std::optional<PixelImage> frame = display->ReadPixels();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->Width(), 54);
        EXPECT_EQ(frame->Height(), 96);
        // The last pixel of the new size: row 95 lies below the old height of 54, so the clear
        // must have reached the new surface.
        const Color corner = frame->GetPixel(53, 95);
        EXPECT_NEAR(corner.r, 200.0f / 255.0f, 0.01f);
        EXPECT_NEAR(corner.g, 40.0f / 255.0f, 0.01f);
        SDL_DestroyTexture(kept);
    }
    SDL_Quit();
}
