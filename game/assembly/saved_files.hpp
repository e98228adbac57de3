#pragma once

#include "game/rules/saved_game.hpp"
#include "game/rules/statistics.hpp"

#include <functional>

#include <optional>

namespace GE {
class Save_store;
}

namespace Game {

class Run;

// The game kept in "game.data" by the last run; nullopt when there is none. A damaged file, or one
// of a newer version, is ignored with a warning on stderr and kept aside as "game.data.bad".
std::optional<Saved_game> load_kept_game(GE::Save_store& saves);

// Keeps the run's game in "game.data" for the next start, through the save machinery (atomic,
// locked, a failure told once). False when the save failed.
bool keep_game(GE::Save_store& saves, const Run& run);

// No game to take up any more (it was lost): "game.data" is left empty.
bool clear_kept_game(GE::Save_store& saves);

// The statistics of "statistics.data"; a fresh record when there is none. A damaged file, or one
// of a newer version, is kept aside as "statistics.data.bad" with a warning, and a fresh record
// starts. From here on the page's tabs merge the file they store by adding up their games.
Statistics load_statistics(GE::Save_store& saves);

// Adds what `add` adds to the statistics the file holds now (another copy of the game may have
// added its own games since this one read it) and saves the sum, under the save folder's lock.
// Returns the sum, which is also what `shown` should show now; a failed save is told as every
// save's is, and the sum still returned.
Statistics record_statistics(GE::Save_store& saves, const Statistics& shown,
                             const std::function<void(Statistics&)>& add);

}  // namespace Game
