#pragma once

#include "game/words/words_puzzle.hpp"

#include <memory>

namespace Game {

// Assembles the game: save folder, saved settings (a broken "settings.data" is reported on
// stderr and the defaults are used), styles, themed screens, striped background, the four sounds.
std::unique_ptr<Words_puzzle> make_game();

// The two letter styles of the game's look.
Glyph_style puzzle_style();
Glyph_style answer_style();

}  // namespace Game
