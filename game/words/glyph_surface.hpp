#pragma once

#include "engine/media/surface.hpp"

#include <SDL.h>

namespace GE {
class Font;
}

namespace Game {

// One letter rendered anti-aliased with per-pixel alpha; throws GE::SDL_runtime_error when the
// library cannot render it.
class Glyph_surface : public GE::Surface {
public:
    Glyph_surface(const GE::Font& font, char32_t letter, SDL_Color color);
    ~Glyph_surface() override;
};

// The colour a letter is rendered in: alpha 0 becomes 255, because some versions of the text
// library would otherwise draw the letter fully transparent (this one draws it opaque anyway).
SDL_Color glyph_color(SDL_Color color);

}  // namespace Game
