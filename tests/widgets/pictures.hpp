#pragma once

#include "engine/media/texture.hpp"
#include "engine/video/window.hpp"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test {

inline constexpr SDL_Color black{0, 0, 0, 255};
inline constexpr SDL_Color red{255, 0, 0, 255};
inline constexpr SDL_Color green{0, 255, 0, 255};
inline constexpr SDL_Color blue{0, 0, 255, 255};
inline constexpr SDL_Color white{255, 255, 255, 255};

// A picture whose left half is one colour and right half another (equal colours give a solid one).
std::shared_ptr<GE::Texture> two_tone_texture(const GE::Renderer& renderer, int width, int height, SDL_Color left,
                                              SDL_Color right);
std::shared_ptr<GE::Texture> solid_texture(const GE::Renderer& renderer, int width, int height, SDL_Color color);

// Writes a solid PNG into this process's scratch folder and returns its path.
std::string write_solid_png(const std::string& name, int width, int height, SDL_Color color);

struct Pixel {
    int x;
    int y;
    SDL_Color expected;
};
// Reads each pixel back and reports every mismatch with its position.
void expect_pixels(SDL_Renderer* renderer, const std::vector<Pixel>& pixels, const std::string& context);
// Pixels in the rectangle that differ from the colour.
int count_not(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Color color);

}  // namespace test
