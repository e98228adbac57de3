#include "engine/widgets/stretched_pictures.hpp"

#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/surface.hpp"
#include "engine/video/window.hpp"

namespace GE {

std::shared_ptr<Texture> Stretched_pictures::get(const Renderer& renderer, const std::string& file, int width,
                                                 int height)
{
    const std::shared_ptr<Texture>& own = renderer.cache().get_texture(renderer, file);
    if ((own->get_width() == width && own->get_height() == height) || width <= 0 || height <= 0)
        return own;
    const auto key = std::make_tuple(file, width, height);
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    const Image_surface image(file, renderer.cache().image_budget());
    const Surface source(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), "SDL_ConvertSurfaceFormat");
    const Surface stretched(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                            "SDL_CreateRGBSurfaceWithFormat");
    if (SDL_SoftStretchLinear(source.get(), nullptr, stretched.get(), nullptr) != 0)
        throw_sdl_error("SDL_SoftStretchLinear");
    auto texture = std::make_shared<Texture>(renderer, stretched);
    made.emplace(key, texture);
    return texture;
}

}  // namespace GE
