#include "engine/media/surface.hpp"

#include "engine/app/errors.hpp"
#include "engine/media/font.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace GE {

SDL_Surface* checked_surface(SDL_Surface* result, const char* call)
{
    if (!result)
        throw_sdl_error(call);
    return result;
}

Surface::Surface(SDL_Surface* owned, const char* call) : surface(checked_surface(owned, call)) {}

Surface::~Surface() { SDL_FreeSurface(surface); }

Image_surface::Image_surface(const std::string& file) : Surface(IMG_Load(file.c_str()), "IMG_Load") {}

Text_surface::Text_surface(const Font& font, const std::string& text, SDL_Color color)
    : Surface(TTF_RenderText_Blended(font.get(), text.c_str(), color), "TTF_RenderText_Blended")
{
}

}  // namespace GE
