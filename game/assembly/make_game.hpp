#pragma once

#include "engine/app/services.hpp"
#include "game/assembly/words_puzzle.hpp"

#include <memory>

namespace Game {

// The window icon in the data folder (the 128 x 128 picture of the desktop icons).
inline constexpr const char* icon_file = "tarnavel-umbrane.png";

// Assembles the game: save folder, saved settings (a broken "settings.data" is reported on
// stderr and the defaults are used) with the command line's full-screen choice for this run,
// styles, themed screens, striped background, window icon, the four sounds.
// The random source, when given, replaces the one seeded from the clock. The game keeps
// references into `services`, which must outlive it.
std::unique_ptr<Words_puzzle> make_game(GE::Services& services, Random_source random = {});

// The two letter styles of the game's look.
Glyph_style puzzle_style();
Glyph_style answer_style();

}  // namespace Game
