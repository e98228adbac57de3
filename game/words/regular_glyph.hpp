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
    // Throws GE::SDL_runtime_error when the letter cannot be rendered or uploaded.
    Regular_glyph(const GE::Renderer& context, char letter, const GE::Font& font, SDL_Color color);

    char letter() const override;
    // The sprite's own rectangle, which includes the +5 / -5 shift of set_position.
    SDL_FRect bounds() const override;
    // The letter's image sits 5 pixels right of and 5 pixels above the cell position.
    void set_position(float cell_x, float cell_y) override;
    // Draws the sprite with no parent offset.
    void draw() override;
    using GE::Sprite::draw;

private:
    char character;
};

}  // namespace Game
