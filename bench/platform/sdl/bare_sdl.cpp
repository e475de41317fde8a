// The yardstick for the program's start, memory and idle use: SDL alone,
// opening a window with a named renderer (or an offscreen software renderer)
// and presenting one frame, then logging the time as the program does. It
// stays open as a sleep-and-poll loop: wait for an event at most 16 ms.
// Usage: bare_sdl window|offscreen [seconds to stay open] [auto|software|opengl]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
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
