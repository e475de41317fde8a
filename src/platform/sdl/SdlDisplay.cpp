#include "platform/sdl/SdlDisplay.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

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

void SdlDisplay::TouchPages(void* data, std::size_t bytes, unsigned threads, const std::function<void()>& meanwhile) {
    if (data == nullptr || bytes == 0) {
        if (meanwhile) meanwhile();
        return;
    }
    constexpr std::size_t kStride = 4096;  // the smallest page there is
    volatile unsigned char* const p = static_cast<volatile unsigned char*>(data);
    // Read and written back as it was: the pages fault in, the picture stays.
    const auto touch = [p](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; i += kStride) p[i] = p[i];
    };
    const std::size_t pages = (bytes + kStride - 1) / kStride;
    threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(std::min<std::size_t>(pages, 64))));
#if defined(__EMSCRIPTEN__)
    threads = 1;  // no threads in the page, and no faults worth sharing
#endif
    if (threads == 1) {
        if (meanwhile) meanwhile();
        touch(0, bytes);
    } else {
        // This thread only waits for `meanwhile` (the window server's
        // answers), so every slice goes to a helper and ends as early.
        const auto sliceStart = [&](unsigned k) { return std::min(bytes, pages * k / threads * kStride); };
        std::vector<std::thread> helpers;
        helpers.reserve(threads);
        for (unsigned k = 0; k < threads; ++k) helpers.emplace_back(touch, sliceStart(k), sliceStart(k + 1));
        if (meanwhile) meanwhile();
        for (std::thread& t : helpers) t.join();
    }
    p[bytes - 1] = p[bytes - 1];
}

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
        // SDL's software renderer draws straight into the window's surface.
        d->softwareWindow = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
    SurfacePtr newSurface(ClearSurface(width, height, SDL_PIXELFORMAT_ARGB8888));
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

void SdlDisplay::Resize(int width, int height, std::optional<SDL_Point> topLeft) {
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
        const auto move = [this, topLeft] {
            if (topLeft) SDL_SetWindowPosition(window.get(), topLeft->x, topLeft->y);
        };
        SDL_Surface* frame = softwareWindow ? SDL_GetWindowSurface(window.get()) : nullptr;
        if (frame == nullptr) {
            move();
            return;
        }
        // A window of another size gets a new frame surface, fresh shared
        // memory whose pages fault in on their first touch: one by one in
        // the next frame's clear, about 30 ms of a 4K turn on this machine.
        // Shared out among a few threads while the window server moves the
        // window, they cost about half of that, mostly hidden by the move.
        TouchPages(frame->pixels, static_cast<std::size_t>(frame->pitch) * static_cast<std::size_t>(frame->h),
                   kSurfaceTouchThreads, move);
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
