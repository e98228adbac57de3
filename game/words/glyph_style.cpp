#include "game/words/glyph_style.hpp"

#include "engine/video/window.hpp"

namespace Game {

Glyph_style scaled_style(const Glyph_style& style, float scale)
{
    Glyph_style result = style;
    const SDL_FRect& box = style.switcher_box;
    result.switcher_box = SDL_FRect{GE::scaled(box.x, scale), GE::scaled(box.y, scale), GE::scaled(box.w, scale),
                                    GE::scaled(box.h, scale)};
    result.spacing = static_cast<int>(GE::scaled(static_cast<float>(style.spacing), scale));
    result.font_size = static_cast<int>(GE::scaled(static_cast<float>(style.font_size), scale));
    return result;
}

}  // namespace Game
