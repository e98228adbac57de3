#pragma once

#include "engine/media/pixel_budget.hpp"

#include <SDL.h>

#include <cstdint>

namespace GE {

class Surface;
struct Renderer;

// A GPU-side picture with the renderer that made it; always shared through std::shared_ptr.
class Texture {
public:
    // Uploads the surface, holding on to its share of a budget; throws SDL_runtime_error when the
    // renderer refuses.
    Texture(const Renderer& renderer, const Surface& surface);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    SDL_Renderer* get_renderer() const { return renderer; }
    SDL_Texture* get_texture() const { return texture; }
    // The source picture's size in pixels, whatever size it is drawn at.
    std::int32_t get_width() const { return width; }
    std::int32_t get_height() const { return height; }

private:
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::int32_t width;
    std::int32_t height;
    Pixel_budget::Share share;
};

}  // namespace GE
