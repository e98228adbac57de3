#include "game/words/regular_glyph.hpp"

#include "engine/app/window.hpp"
#include "game/words/glyph_surface.hpp"

namespace Game {

namespace {

std::shared_ptr<GE::Texture> render_letter(const GE::Renderer& context, char letter, const GE::Font& font,
                                           SDL_Color color)
{
    const Glyph_surface surface(font, letter, color);
    return std::make_shared<GE::Texture>(context, surface);
}

SDL_FRect natural_size(const GE::Texture& texture)
{
    return SDL_FRect{0.0f, 0.0f, static_cast<float>(texture.get_width()), static_cast<float>(texture.get_height())};
}

}  // namespace

Regular_glyph::Regular_glyph(const GE::Renderer& context, char letter, const GE::Font& font, SDL_Color color)
    : Regular_glyph(render_letter(context, letter, font, color), letter)
{
}

Regular_glyph::Regular_glyph(std::shared_ptr<GE::Texture> rendered, char letter)
    : GE::Sprite(rendered, natural_size(*rendered)), character(letter)
{
}

char Regular_glyph::letter() const { return character; }

SDL_FRect Regular_glyph::bounds() const { return SDL_FRect{x, y, width, height}; }

void Regular_glyph::set_position(float cell_x, float cell_y)
{
    set_x(cell_x + 5.0f);
    set_y(cell_y - 5.0f);
}

void Regular_glyph::draw() { GE::Sprite::draw(0.0f, 0.0f); }

}  // namespace Game
