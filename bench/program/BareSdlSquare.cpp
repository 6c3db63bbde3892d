// SPDX-License-Identifier: MIT
// The latency yardstick of a game-library loop: an SDL2 window of the play
// window's client size whose 64 Hz loop (on the same 1/64 s grid as the
// game's ticks) handles its events, clears, draws a dark square and
// presents. A key-down moves the square to its other place, so the next
// frame shows the key, as the next physics tick shows it in the game.
#include <SDL.h>

#include <cstdio>

namespace {

// The square's two places and its size, in window pixels; the latency
// benchmark (latency.py) reads them from the screen.
constexpr SDL_Rect LeftPlace{60, 60, 50, 50};
constexpr SDL_Rect RightPlace{120, 60, 50, 50};

} // namespace

int main(int, char *[])
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window *window =
        SDL_CreateWindow("bare SDL2 square", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 508, 379, 0);
    SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return 1;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    bool running = true;
    bool right = false;
    for (long tick = 1; running; ++tick) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            running = running && event.type != SDL_QUIT;
            if (event.type == SDL_KEYDOWN)
                right = !right;
        }
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, right ? &RightPlace : &LeftPlace);
        SDL_RenderPresent(renderer);
        // Sleep until the next point of the 1/64 s grid.
        const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        const double due = static_cast<double>(tick) / 64.0;
        if (due > now)
            SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
