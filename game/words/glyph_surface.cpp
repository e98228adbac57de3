#include "game/words/glyph_surface.hpp"

#include "engine/media/font.hpp"

#include <SDL_ttf.h>

namespace Game {

Uint16 glyph_code(char letter) { return static_cast<unsigned char>(letter); }

SDL_Color glyph_color(SDL_Color color)
{
    if (color.a == 0)
        color.a = 255;
    return color;
}

Glyph_surface::Glyph_surface(const GE::Font& font, char letter, SDL_Color color)
    : GE::Surface(TTF_RenderGlyph_Blended(font.get(), glyph_code(letter), glyph_color(color)),
                  "TTF_RenderGlyph_Blended")
{
}

Glyph_surface::~Glyph_surface() = default;

}  // namespace Game
