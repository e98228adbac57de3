#include "bench/format_bench.hpp"

#include "bench/timing.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace bench {

namespace {

constexpr int copies_per_chunk = 100;

double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

SDL_Texture* checked(SDL_Texture* texture)
{
    if (!texture)
        throw std::runtime_error(std::string("texture: ") + SDL_GetError());
    return texture;
}

Format_figures measure_one(SDL_Renderer* renderer, Uint32 renderer_format, const std::string& file, int rounds, int copies)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded)
        throw std::runtime_error(file + ": " + SDL_GetError());
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, renderer_format, 0);
    if (!converted)
        throw std::runtime_error(file + ": " + SDL_GetError());
    SDL_Texture* textures[2] = {checked(SDL_CreateTextureFromSurface(renderer, loaded)),
                                checked(SDL_CreateTextureFromSurface(renderer, converted))};
    Format_figures f{file, SDL_GetPixelFormatName(loaded->format->format), SDL_GetPixelFormatName(renderer_format),
                     loaded->w, loaded->h};
    const SDL_FRect target{20.0f, 20.0f, static_cast<float>(loaded->w), static_cast<float>(loaded->h)};
    auto draw = [&](int which, int n) {
        return time_calls(n, [&] { SDL_RenderCopyF(renderer, textures[which], nullptr, &target); });
    };
    draw(0, copies_per_chunk);
    draw(1, copies_per_chunk);
    std::vector<double> samples[2];
    for (int round = 0; round < rounds; ++round) {
        double t[2] = {0.0, 0.0};
        for (int done = 0, chunk = 0; done < copies; done += copies_per_chunk, ++chunk) {
            const int n = std::min(copies_per_chunk, copies - done);
            const int first = chunk % 2;
            t[first] += draw(first, n);
            t[1 - first] += draw(1 - first, n);
            SDL_RenderPresent(renderer);
        }
        for (int k = 0; k < 2; ++k)
            samples[k].push_back(t[k] * 1e6 / copies);
    }
    f.loaded_us = median(samples[0]);
    f.loaded_min = least(samples[0]);
    f.converted_us = median(samples[1]);
    f.converted_min = least(samples[1]);
    for (SDL_Texture* t : textures)
        SDL_DestroyTexture(t);
    SDL_FreeSurface(converted);
    SDL_FreeSurface(loaded);
    return f;
}

}  // namespace

std::vector<Format_figures> measure_formats(const std::vector<std::string>& files, int rounds, int copies)
{
    SDL_Window* window = SDL_CreateWindow("formats", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600, 0);
    if (!window)
        throw std::runtime_error(std::string("window: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0) {
        SDL_DestroyWindow(window);
        throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<Format_figures> figures;
    try {
        for (const auto& file : files)
            figures.push_back(measure_one(renderer, info.texture_formats[0], file, rounds, copies));
    } catch (...) {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        throw;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return figures;
}

}  // namespace bench
