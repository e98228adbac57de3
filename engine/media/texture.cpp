#include "engine/media/texture.hpp"

#include "engine/app/errors.hpp"
#include "engine/app/window.hpp"
#include "engine/media/surface.hpp"

namespace GE {

namespace {

// The renderer's first texture format, or unknown when it cannot keep the surface's transparency.
Uint32 preferred_format(SDL_Renderer* renderer, const SDL_Surface* surface)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0)
        return SDL_PIXELFORMAT_UNKNOWN;
    const Uint32 format = info.texture_formats[0];
    const bool needs_alpha = surface->format->Amask != 0 || SDL_HasColorKey(const_cast<SDL_Surface*>(surface));
    if (SDL_ISPIXELFORMAT_FOURCC(format) || (needs_alpha && !SDL_ISPIXELFORMAT_ALPHA(format)))
        return SDL_PIXELFORMAT_UNKNOWN;
    return format;
}

// A texture in the renderer's own format: drawing it then needs no conversion per pixel (a PNG
// decodes as ABGR, while the software renderer draws onto ARGB).
SDL_Texture* make_texture(SDL_Renderer* renderer, SDL_Surface* surface)
{
    const Uint32 format = preferred_format(renderer, surface);
    if (format == SDL_PIXELFORMAT_UNKNOWN || format == surface->format->format)
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    if (!converted)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
    SDL_FreeSurface(converted);
    return texture;
}

}  // namespace

Texture::Texture(const Renderer& renderer_, const Surface& surface)
    : renderer(renderer_.handle),
      texture(make_texture(renderer_.handle, surface.get())),
      width(surface.get()->w),
      height(surface.get()->h)
{
    if (!texture)
        throw_sdl_error();
}

Texture::~Texture() { SDL_DestroyTexture(texture); }

}  // namespace GE
