#include "game/words/regular_glyph.hpp"

#include "engine/video/window.hpp"
#include "game/words/glyph_surface.hpp"

namespace Game {

namespace {

// How far a letter's image sits right of and above its cell position, in pixels.
constexpr float letter_shift = 5.0f;

}  // namespace

Regular_glyph::Regular_glyph(const GE::Renderer& context, char32_t letter, const GE::Font& font, SDL_Color color,
                             float column_width)
    : GE::Sprite(std::make_shared<GE::Texture>(context, Glyph_surface(font, letter, color))),
      character(letter),
      column(column_width)
{
}

char32_t Regular_glyph::letter() const { return character; }

SDL_FRect Regular_glyph::bounds() const { return SDL_FRect{x, y, width, height}; }

void Regular_glyph::set_position(float cell_x, float cell_y)
{
    set_x(column > 0.0f ? cell_x + (column - width) * 0.5f : cell_x + letter_shift);
    set_y(cell_y - letter_shift);
}

void Regular_glyph::draw() { GE::Sprite::draw(0.0f, 0.0f); }

}  // namespace Game
