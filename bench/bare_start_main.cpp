// The least a program of this kind does to show one frame: the four libraries started with the
// game's parameters, an 800 x 600 window, a renderer, one striped frame presented, then the same
// shutdown order as the game. The yardstick for the game's start-up; the moment of the present
// goes to the report file named by the second argument.
#include "bench/first_frame_report.hpp"
#include "bench/headless.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <iostream>

namespace {

int fail(const char* step)
{
    std::cerr << step << ": " << SDL_GetError() << '\n';
    return 1;
}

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

}  // namespace

int main(int argc, char** argv)
{
    bench::use_given_or_headless_drivers();
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) != 0)
        return fail("SDL_Init");
    if (IMG_Init(IMG_INIT_PNG) == 0)
        return fail("IMG_Init");
    if (TTF_Init() != 0)
        return fail("TTF_Init");
    if (Mix_Init(MIX_INIT_OGG) == 0)
        return fail("Mix_Init");
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) != 0)
        return fail("Mix_OpenAudio");
    SDL_Window* window = SDL_CreateWindow("Tarnavel Umbrane", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600,
                                          SDL_WINDOW_SHOWN);
    if (!window)
        return fail("SDL_CreateWindow");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return fail("SDL_CreateRenderer");
    frame(renderer);
    bench::report_first_frame(argc == 3 ? argv[2] : nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
