#pragma once

#include "engine/widgets/sprite.hpp"
#include "game/words/glyph.hpp"

#include <SDL.h>

#include <memory>

namespace GE {
class Font;
struct Renderer;
}  // namespace GE

namespace Game {

// A fixed letter, rendered once into a texture of its own at construction.
class Regular_glyph : public GE::Sprite, public Glyph {
public:
    // Throws GE::SDL_runtime_error when the letter cannot be rendered or uploaded. With a column
    // width the letter stands centred in a column that wide; without one, 5 pixels into it.
    Regular_glyph(const GE::Renderer& context, char32_t letter, const GE::Font& font, SDL_Color color,
                  float column_width = 0.0f);

    char32_t letter() const override;
    // The sprite's own rectangle, which includes the +5 / -5 shift of set_position.
    SDL_FRect bounds() const override;
    // The letter's image sits 5 pixels above the cell position, centred in its column or 5 pixels
    // right of the position.
    void set_position(float cell_x, float cell_y) override;
    // Draws the sprite with no parent offset.
    void draw() override;
    using GE::Sprite::draw;

private:
    char32_t character;
    float column;
};

}  // namespace Game
