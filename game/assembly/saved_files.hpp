#pragma once

#include "game/rules/saved_game.hpp"

#include <optional>

namespace Game {

class Run;

// The game kept in "game.data" by the last run; nullopt when there is none. A damaged file, or one
// of a newer version, is ignored with a warning on stderr and kept aside as "game.data.bad".
std::optional<Saved_game> load_kept_game();

// Keeps the run's game in "game.data" for the next start, through the save machinery (atomic,
// locked, a failure told once). False when the save failed.
bool keep_game(const Run& run);

// No game to take up any more (it was lost): "game.data" is left empty.
bool clear_kept_game();

}  // namespace Game
