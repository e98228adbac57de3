#include "engine/media/surface.hpp"

#include "engine/app/errors.hpp"
#include "engine/media/font.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace GE {

SDL_Surface* checked_surface(SDL_Surface* result)
{
    if (!result)
        throw_sdl_error();
    return result;
}

Surface::Surface(SDL_Surface* owned) : surface(checked_surface(owned)) {}

Surface::~Surface() { SDL_FreeSurface(surface); }

Image_surface::Image_surface(const std::string& file) : Surface(IMG_Load(file.c_str())) {}

Text_surface::Text_surface(const Font& font, const std::string& text, SDL_Color color)
    : Surface(TTF_RenderText_Blended(font.get(), text.c_str(), color))
{
}

}  // namespace GE
