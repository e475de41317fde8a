#include "platform/sdl/SdlDisplay.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/system/ApplicationService.h"

namespace pawpath::platform {

namespace {

// Desktop screens report 96 dots per inch at a pixel ratio of 1; used when
// SDL cannot ask the display (Xvfb, offscreen).
constexpr float kFallbackDpi = 96.0f;

// SDL's software renderer draws into the window's surface. Left to itself
// SDL backs that surface with a GL texture, which on a processor-run GL costs
// four times the drawing; the window system's own image is the fast way.
SDL_Renderer* MakeSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Whether the machine shows any graphics device a GL driver could run on.
// Without one GL can only run on the processor, and finding that out from GL
// itself costs about as long and as much memory as the rest of the start.
bool HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists("/dev/nvidiactl", ec)) return true;
    for (const fs::directory_entry& e : fs::directory_iterator("/dev/dri", ec)) {
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// The GL renderer string of the renderer's context, or empty when the
// renderer is not a GL one.
std::string GlRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return {};
    if (SDL_GL_GetCurrentContext() == nullptr) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace

bool SdlDisplay::IsSoftwareGl(const std::string& glRenderer) {
    std::string lower = glRenderer;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"}) {
        if (lower.find(name) != std::string::npos) return true;
    }
    return false;
}

std::unique_ptr<SdlDisplay> SdlDisplay::OpenWindow(const std::string& title, int width, int height,
                                                   ApplicationService& log, RendererChoice choice) {
    std::unique_ptr<SdlDisplay> d(new SdlDisplay());
    d->log = &log;
    // Scaled sprites and texts are smoothed; tile pictures are drawn at their own size anyway.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    d->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!d->window) {
        log.Log(std::string("display: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    if (choice == RendererChoice::Auto && !HasGraphicsDevice()) {
        log.Log("display: no graphics device (/dev/dri, /dev/nvidiactl), so GL would run on the processor; "
                "the software renderer is faster, using it");
        d->renderer.reset(MakeSoftwareRenderer(d->window.get()));
    } else if (choice != RendererChoice::Software) {
        d->renderer.reset(SDL_CreateRenderer(d->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (d->renderer && choice == RendererChoice::Auto) {
        // Measured on a machine without a GPU: a drawn frame of the full
        // board costs about 18 ms of processor time on llvmpipe, 2.6 ms on
        // SDL's software renderer.
        const std::string gl = GlRendererString(d->renderer.get());
        if (IsSoftwareGl(gl)) {
            log.Log("display: GL runs on the processor (" + gl + "); the software renderer is faster, using it");
            d->renderer.reset();
            d->renderer.reset(MakeSoftwareRenderer(d->window.get()));
        } else if (!gl.empty()) {
            log.Log("display: GL renderer " + gl + ", using it");
        }
    }
    if (!d->renderer && choice == RendererChoice::Software) {
        d->renderer.reset(MakeSoftwareRenderer(d->window.get()));
    }
    if (!d->renderer) {
        log.Log(std::string("display: no accelerated renderer (") + SDL_GetError() + "), using the software renderer");
        d->renderer.reset(MakeSoftwareRenderer(d->window.get()));
    }
    if (!d->renderer) {
        log.Log(std::string("display: no renderer at all: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(d->renderer.get(), &info) == 0) {
        d->rendererName = info.name;
        d->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    SDL_SetRenderDrawBlendMode(d->renderer.get(), SDL_BLENDMODE_BLEND);
    return d;
}

std::unique_ptr<SdlDisplay> SdlDisplay::OpenOffscreen(int width, int height, ApplicationService& log) {
    std::unique_ptr<SdlDisplay> d(new SdlDisplay());
    d->log = &log;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!d->MakeOffscreenRenderer(width, height)) {
        log.Log(std::string("display: cannot make an offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    return d;
}

SdlDisplay::~SdlDisplay() {
    // The renderer draws into the surface and belongs to the window: it goes first.
    renderer.reset();
    surface.reset();
    window.reset();
}

bool SdlDisplay::MakeOffscreenRenderer(int width, int height) {
    SurfacePtr newSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!newSurface) return false;
    RendererPtr newRenderer(SDL_CreateSoftwareRenderer(newSurface.get()));
    if (!newRenderer) return false;
    renderer = std::move(newRenderer);
    surface = std::move(newSurface);
    rendererName = "software (offscreen)";
    vsync = false;
    ++generation;
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    return true;
}

int SdlDisplay::GetPixelWidth() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    return w;
}

int SdlDisplay::GetPixelHeight() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    return h;
}

float SdlDisplay::GetPixelsPerPoint() const {
    if (!window) return 1.0f;
    int points = 0;
    int unused = 0;
    SDL_GetWindowSize(window.get(), &points, &unused);
    return points > 0 ? static_cast<float>(GetPixelWidth()) / static_cast<float>(points) : 1.0f;
}

float SdlDisplay::GetDpi() const {
    if (window) {
        float diagonal = 0.0f;
        const int index = SDL_GetWindowDisplayIndex(window.get());
        if (index >= 0 && SDL_GetDisplayDPI(index, &diagonal, nullptr, nullptr) == 0 && diagonal > 1.0f) {
            return diagonal;
        }
    }
    return kFallbackDpi * GetPixelsPerPoint();
}

void SdlDisplay::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (window) {
        // A maximised or fullscreen window ignores a new size. A landscape
        // monitor cannot show a portrait game full screen, so a turn comes
        // back to a window.
        const Uint32 flags = SDL_GetWindowFlags(window.get());
        if ((flags & SDL_WINDOW_FULLSCREEN) != 0) SDL_SetWindowFullscreen(window.get(), 0);
        if ((flags & SDL_WINDOW_MAXIMIZED) != 0) SDL_RestoreWindow(window.get());
        SDL_SetWindowSize(window.get(), width, height);
        return;
    }
    if (!MakeOffscreenRenderer(width, height) && log != nullptr) {
        log->Log(std::string("display: cannot resize the offscreen surface: ") + SDL_GetError());
    }
}

bool SdlDisplay::ToggleFullscreen() {
    if (!window) return false;
    const bool full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full) SDL_GetWindowSize(window.get(), &windowedWidth, &windowedHeight);
    // The desktop's own mode: no mode switch to wait for, and the drawing
    // size simply becomes the screen's, which the next frame's fit follows.
    if (SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        if (log != nullptr) log->Log(std::string("display: cannot switch fullscreen: ") + SDL_GetError());
        return false;
    }
    if (full && windowedWidth > 0) {
        // Back at the size it had: without a window manager nothing else
        // tells the window (or SDL) what that was.
        SDL_SetWindowSize(window.get(), windowedWidth, windowedHeight);
    }
    if (log != nullptr) log->Log(full ? "display: windowed" : "display: fullscreen");
    return true;
}

void SdlDisplay::Present() { SDL_RenderPresent(renderer.get()); }

void SdlDisplay::PresentRects(const std::vector<SDL_Rect>& rects) {
    // The queued drawing must reach the surface before it is shown.
    SDL_RenderFlush(renderer.get());
    if (window && !rects.empty()) {
        SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size()));
    }
}

std::optional<PixelImage> SdlDisplay::ReadPixels() const {
    const int w = GetPixelWidth();
    const int h = GetPixelHeight();
    if (w <= 0 || h <= 0) return std::nullopt;
    PixelImage image(w, h);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), w * 4) != 0) {
        return std::nullopt;
    }
    return image;
}

}  // namespace pawpath::platform
