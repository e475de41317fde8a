// Where frames go: a resizable window with the best renderer it can get, or
// an offscreen surface with the software renderer for runs without a display.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/PixelImage.h"
#include "platform/sdl/SdlSurfaces.h"

namespace pawpath::platform {

class ApplicationService;

// Which of SDL's renderers draws into a window. Auto takes the GL one unless
// GL itself is a software rasteriser (a machine without a GPU): SDL's own
// software renderer draws the same frame many times faster on one thread.
enum class RendererChoice { Auto, Software, Gl };

class SdlDisplay {
public:
    // Needs SDL's video subsystem; nothing (logged) when no window can be made.
    static std::unique_ptr<SdlDisplay> OpenWindow(const std::string& title, int width, int height, ApplicationService& log,
                                                  RendererChoice choice = RendererChoice::Auto);
    // Names GL rasterisers that run on the processor (Mesa's llvmpipe,
    // softpipe and swrast, and the like) from the GL renderer string.
    static bool IsSoftwareGl(const std::string& glRenderer);
    // Needs no subsystem at all.
    static std::unique_ptr<SdlDisplay> OpenOffscreen(int width, int height, ApplicationService& log);

    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SDL_Renderer* GetRenderer() const { return renderer.get(); }
    SDL_Window* GetWindow() const { return window.get(); }
    bool IsOffscreen() const { return window == nullptr; }

    // Drawing size in pixels; on a high-density screen larger than the
    // window's size in points.
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    // Pixels per window point, for mouse positions reported in points.
    float GetPixelsPerPoint() const;
    float GetDpi() const;
    const std::string& GetRendererName() const { return rendererName; }
    bool HasVsync() const { return vsync; }

    // Changes the drawing size (the window in points, the offscreen surface in
    // pixels), and moves a window's top-left corner to `topLeft` when given.
    // Offscreen this makes a new renderer: textures of the old one are gone,
    // which GetRendererGeneration tells the caches. A window keeps its
    // renderer and every texture; on the software renderer its new frame
    // surface is made and paged in here, before the frame draws into it.
    void Resize(int width, int height, std::optional<SDL_Point> topLeft = std::nullopt);

    int GetRendererGeneration() const { return generation; }

    // Makes every page of `bytes` at `data` resident, `threads` at a time,
    // leaving each byte as it was; `meanwhile` runs on this thread while
    // they work (or first, with one thread).
    static void TouchPages(void* data, std::size_t bytes, unsigned threads,
                           const std::function<void()>& meanwhile = {});

    // F11 on a desktop: fullscreen at the desktop's resolution, or back to
    // the window. Nothing offscreen; false (logged) when SDL refuses.
    bool ToggleFullscreen();

    void Present();
    // What the renderer holds now; call before Present, whose back buffer is
    // undefined afterwards on a window.
    std::optional<PixelImage> ReadPixels() const;

private:
    // Measured at 4K: 4 threads page a 33 MB surface in in half one's time;
    // more gain nothing, as the faults then wait on one another.
    static constexpr unsigned kSurfaceTouchThreads = 4;

    SdlDisplay() = default;
    bool MakeOffscreenRenderer(int width, int height);

    ApplicationService* log = nullptr;
    WindowPtr window;
    SurfacePtr surface;        // offscreen only; the renderer draws into it
    RendererPtr renderer;
    std::string rendererName;
    bool vsync = false;
    bool softwareWindow = false;  // a window drawn by SDL's software renderer
    int generation = 0;
    int windowedWidth = 0;   // the window's size in points before it went fullscreen
    int windowedHeight = 0;
};

}  // namespace pawpath::platform
