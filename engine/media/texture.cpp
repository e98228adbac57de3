#include "engine/media/texture.hpp"

#include "engine/base/errors.hpp"
#include "engine/media/surface.hpp"
#include "engine/video/window.hpp"

namespace GE {

Texture::Texture(const Renderer& renderer_, const Surface& surface)
    : renderer(renderer_.handle),
      texture(SDL_CreateTextureFromSurface(renderer_.handle, surface.get())),
      width(surface.get()->w),
      height(surface.get()->h),
      share(surface.get_share())
{
    if (!texture)
        throw_sdl_error("SDL_CreateTextureFromSurface");
}

Texture::~Texture() { SDL_DestroyTexture(texture); }

}  // namespace GE
