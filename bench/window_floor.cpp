// The least a windowed program of ours can cost: an SDL window the game's
// size, events polled and the loop paced at the game's 40 frames a second,
// with nothing drawn after the first frame (or, with --present, a plain
// clear presented every frame). windowed_cost.sh sets the game beside it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Options {
    int width = 432;
    int height = 768;
    double seconds = 10.0;
    bool presentEveryFrame = false;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--present") == 0)
            o.presentEveryFrame = true;
        else if (std::strcmp(argv[i], "--size") == 0 && i + 2 < argc) {
            o.width = std::atoi(argv[++i]);
            o.height = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            o.seconds = std::atof(argv[++i]);
    }
    return o;
}

void drawFrame(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 20, 30, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    // The window system's own buffer, as the game's software windows use.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("window_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          o.width, o.height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    drawFrame(renderer);
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 step = freq / 40;
    const Uint64 end = SDL_GetPerformanceCounter() + Uint64(o.seconds * double(freq));
    Uint64 next = SDL_GetPerformanceCounter() + step;
    bool quit = false;
    while (!quit && SDL_GetPerformanceCounter() < end) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) quit = true;
        if (o.presentEveryFrame) drawFrame(renderer);
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) SDL_Delay(Uint32((next - now) * 1000 / freq));
        next += step;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
