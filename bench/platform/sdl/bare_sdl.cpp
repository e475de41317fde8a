// The yardstick for the program's start and memory: SDL alone, opening a
// window with the renderer SDL picks (or an offscreen software renderer) and
// presenting one frame, then logging the time as the program does.
// Usage: bare_sdl window|offscreen [seconds to stay open]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const bool offscreen = argc > 1 && std::strcmp(argv[1], "offscreen") == 0;
    const double stay = argc > 2 ? std::strtod(argv[2], nullptr) : 0.0;
    SDL_SetMainReady();
    if (SDL_Init(offscreen ? 0 : SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (offscreen) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    } else {
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    }
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "first frame shown after %.1f ms\n", ms);
    if (stay > 0.0) {
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(stay * 1000.0);
        while (SDL_GetTicks64() < end) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            SDL_Delay(10);
        }
    }
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
