// The baseline of the idle measurement: the least an SDL window can do to stay on screen. It opens a
// window of the asked size with SDL's software renderer, as the game does on a machine without a
// graphics card, and clears and presents it at a fixed rate until the time is up or it is closed.
//
//   zentoria_minimal_window [WIDTHxHEIGHT] [FPS] [SECONDS]
//
// Measured beside `zentoria play` (scripts/idle-cpu), it tells what share of the game's idle cost
// is the window system's and what share is the game's own.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool ParseSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

int main(int argc, char** argv) {
    int w = 540, h = 960;
    if (argc > 1 && !ParseSize(argv[1], w, h)) {
        std::fprintf(stderr, "zentoria_minimal_window: the size wants WIDTHxHEIGHT, such as 540x960\n");
        return 2;
    }
    const int fps = argc > 2 ? std::atoi(argv[2]) : 60;
    const double seconds = argc > 3 ? std::atof(argv[3]) : 0;
    if (fps < 1 || fps > 1000 || seconds < 0) {
        std::fprintf(stderr, "zentoria_minimal_window: wants a rate of 1 to 1000 frames a second and 0 or more seconds\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "zentoria_minimal_window: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "zentoria_minimal_window: cannot open the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const double frame = 1.0 / fps;
    const double start = Now();
    double next = start;
    for (bool open = true; open && (seconds == 0 || Now() - start < seconds);) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) open = false;
        SDL_SetRenderDrawColor(renderer, 40, 60, 80, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        next += frame;
        const double left = next - Now();
        if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
        else next = Now();  // behind: start the pace again rather than rush to catch up
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
