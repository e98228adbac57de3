#include "game/words/glyph_surface.hpp"

#include "engine/media/font.hpp"

#include <SDL_ttf.h>

namespace Game {

SDL_Color glyph_color(SDL_Color color)
{
    if (color.a == 0)
        color.a = 255;
    return color;
}

Glyph_surface::Glyph_surface(const GE::Font& font, char32_t letter, SDL_Color color)
    : GE::Surface(TTF_RenderGlyph32_Blended(font.get(), static_cast<Uint32>(letter), glyph_color(color)),
                  "TTF_RenderGlyph32_Blended")
{
}

Glyph_surface::~Glyph_surface() = default;

}  // namespace Game
