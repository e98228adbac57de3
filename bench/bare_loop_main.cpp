// The two yardsticks for a still screen: a bare SDL loop that draws and presents a striped frame
// over and over ("present": paced as the game used to be, by vsync or else by sleeping the rest of
// a 60 Hz period: what a busy screen costs, no floor for a still one), and one that waits for
// events as the game does and draws only after them ("wait"). Prints its
// renderer's name, then runs until SIGINT. The drivers come from the environment.
#include <SDL.h>

#include <cstring>
#include <iostream>

namespace {

void frame(SDL_Renderer* renderer)
{
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 20, 20, 20, 255);
    for (int y = 0; y <= 600; y += 7) {
        const SDL_FRect stripe{0.0f, static_cast<float>(y), 800.0f, 2.0f};
        SDL_RenderFillRectF(renderer, &stripe);
    }
    SDL_RenderPresent(renderer);
}

// Waits for one event as the game does: SDL's own wait in slices of 250 ms where the video driver
// can block, and polling every 10 ms under a driver that has nothing to block on (dummy, offscreen).
void wait_for_event(SDL_Event& event)
{
    const char* const driver = SDL_GetCurrentVideoDriver();
    const bool headless = driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    if (!headless) {
        while (SDL_WaitEventTimeout(&event, 250) == 0) {
        }
        return;
    }
    while (!SDL_PollEvent(&event))
        SDL_Delay(10);
}

// Takes every pending event; false once a quit came.
bool take_events(bool wait)
{
    bool running = true;
    SDL_Event event;
    if (wait) {
        wait_for_event(event);
        running = event.type != SDL_QUIT;
    }
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT)
            running = false;
    return running;
}

void pace(Uint64 start)
{
    const double elapsed_ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                              static_cast<double>(SDL_GetPerformanceFrequency());
    const double period_ms = 1000.0 / 60.0;
    if (elapsed_ms < period_ms * 0.75)
        SDL_Delay(static_cast<Uint32>(period_ms - elapsed_ms));
}

}  // namespace

int main(int argc, char** argv)
{
    const bool wait = argc == 2 && std::strcmp(argv[1], "wait") == 0;
    if (argc != 2 || (!wait && std::strcmp(argv[1], "present") != 0)) {
        std::cerr << "usage: " << argv[0] << " present|wait   (started by tu_bench)\n";
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "SDL_Init: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600,
                                          SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = nullptr;
    // The game's own order of requests.
    const Uint32 attempts[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_PRESENTVSYNC, 0};
    for (const Uint32 flags : attempts)
        if (window && !renderer)
            renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        std::cerr << "window or renderer: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::cout << info.name << (info.flags & SDL_RENDERER_PRESENTVSYNC ? " vsync" : "") << std::endl;
    frame(renderer);
    while (true) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (!take_events(wait))
            break;
        frame(renderer);
        if (!wait)
            pace(start);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
