// The yardstick for the program's start, memory and idle use: SDL alone,
// opening a window with a named renderer (or an offscreen software renderer)
// and presenting one frame, then logging the time as the program does. It
// stays open as a sleep-and-poll loop: wait for an event at most 16 ms.
// Usage: bare_sdl window|offscreen [seconds to stay open] [auto|software|opengl]
//        bare_sdl turn TURNS WxH
// The turn mode is the yardstick for a turn of the screen: a software
// window of WxH swapped to HxW and back, each time drawn whole with one
// blended copy of a picture of the window's size (made beforehand) and
// presented; it logs each turn's time from the resize to the present.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int Turns(int turns, int width, int height) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) return 1;
    SDL_Texture* pictures[2];
    for (int k = 0; k < 2; ++k) {
        const int w = k == 0 ? width : height;
        const int h = k == 0 ? height : width;
        pictures[k] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (pictures[k] == nullptr) return 1;
        // Half see-through, so that every pixel is blended, as a picture
        // with soft edges over the whole screen would be.
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
        for (std::size_t p = 0; p < pixels.size(); ++p) pixels[p] = 0x80000000u | static_cast<Uint32>(p * 2654435761u >> 8);
        SDL_UpdateTexture(pictures[k], nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(pictures[k], SDL_BLENDMODE_BLEND);
    }
    const auto draw = [&](int k) {
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, pictures[k], nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    draw(0);
    SDL_Delay(500);
    for (int i = 1; i <= turns; ++i) {
        const int k = i % 2;
        const auto start = std::chrono::steady_clock::now();
        SDL_SetWindowSize(window, k == 0 ? width : height, k == 0 ? height : width);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        draw(k);
        std::fprintf(stderr, "bare turn: resize to present after %.1f ms\n", MsSince(start));
        SDL_Delay(500);
    }
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 3 && std::strcmp(argv[1], "turn") == 0) {
        int w = 0, h = 0;
        if (std::sscanf(argv[3], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return 1;
        SDL_SetMainReady();
        return Turns(std::atoi(argv[2]), w, h);
    }
    const auto start = std::chrono::steady_clock::now();
    const bool offscreen = argc > 1 && std::strcmp(argv[1], "offscreen") == 0;
    const double stay = argc > 2 ? std::strtod(argv[2], nullptr) : 0.0;
    const char* driver = argc > 3 ? argv[3] : "auto";
    SDL_SetMainReady();
    // The game's own choice of renderer, named by the caller: compare like with like.
    const bool software = std::strcmp(driver, "software") == 0;
    if (std::strcmp(driver, "auto") != 0) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    // As the game does: the window's own pixels, not a GL texture behind them.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(offscreen ? 0 : SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (offscreen) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    } else {
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC)
                          : nullptr;
    }
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "first frame shown after %.1f ms\n", ms);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) std::fprintf(stderr, "bare renderer: %s\n", info.name);
    if (stay > 0.0) {
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(stay * 1000.0);
        while (SDL_GetTicks64() < end) {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, 16) == 1) {
                while (SDL_PollEvent(&e)) {
                }
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
