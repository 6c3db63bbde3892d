// SPDX-License-Identifier: MIT
// A plain game-library loop for comparison: an SDL2 window of the play
// window's client size with a renderer, 64 frames a second, each frame
// handling the events, setting the caption and presenting a cleared picture.
#include <SDL.h>

#include <cstdio>
#include <string>

int main(int, char *[])
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window *window = SDL_CreateWindow("Form1", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 508, 379, 0);
    SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return 1;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    bool running = true;
    for (long tick = 1; running; ++tick) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            running = running && event.type != SDL_QUIT;
        SDL_SetWindowTitle(window, std::to_string(tick % 100).c_str());
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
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
