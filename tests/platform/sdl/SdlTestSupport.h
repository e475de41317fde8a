// Shared by the backend tests: SDL started without a display, an offscreen
// software renderer, and reading the drawn frame back.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelImage.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessApplicationService.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlFrameRenderer.h"

namespace pawpath::platform::testing {

inline constexpr const char* kTestFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Offscreen {
public:
    Offscreen(int width, int height) {
        SDL_SetMainReady();
        SDL_Init(0);
        display = SdlDisplay::OpenOffscreen(width, height, log);
        renderer = std::make_unique<SdlFrameRenderer>(kTestFont);
    }
    ~Offscreen() {
        renderer.reset();
        display.reset();
        SDL_Quit();
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // Builds the scene's draw list at this surface's size and draws it.
    PixelImage Draw(Scene& scene) {
        list.Build(scene, {static_cast<float>(display->GetPixelWidth()), static_cast<float>(display->GetPixelHeight())});
        renderer->Draw(display->GetRenderer(), display->GetRendererGeneration(), list);
        return display->ReadPixels().value_or(PixelImage());
    }

    HeadlessApplicationService log;
    std::unique_ptr<SdlDisplay> display;
    std::unique_ptr<SdlFrameRenderer> renderer;
    DrawList list;
};

inline int ChannelDistance(Color a, Color b) {
    auto d = [](float x, float y) { return static_cast<int>(std::abs(x - y) * 255.0f + 0.5f); };
    return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b)});
}

// True when the pixel is within `tolerance` (0-255 per channel) of `expected`.
inline bool Near(const PixelImage& image, float x, float y, Color expected, int tolerance = 8) {
    return ChannelDistance(image.GetPixel(static_cast<int>(x), static_cast<int>(y)), expected) <= tolerance;
}

}  // namespace pawpath::platform::testing
