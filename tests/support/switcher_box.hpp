#pragma once

#include "game/assembly/make_game.hpp"
#include "game/words/glyph_switcher.hpp"

#include <SDL.h>

namespace test {

// Where the game's own style puts a switcher's background box (its click area): at the cell's
// position, offset and sized by the style's switcher box. Call after a frame has placed the cells.
inline SDL_FRect switcher_box(const Game::Glyph_switcher& cell)
{
    const SDL_FRect position = cell.bounds();
    const SDL_FRect box = Game::puzzle_style().switcher_box;
    return SDL_FRect{position.x + box.x, position.y + box.y, box.w, box.h};
}

inline SDL_FPoint switcher_centre(const Game::Glyph_switcher& cell)
{
    const SDL_FRect box = switcher_box(cell);
    return SDL_FPoint{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
}

}  // namespace test
