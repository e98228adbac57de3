#pragma once

#include "game/rules/difficulty.hpp"
#include "game/rules/saved_game.hpp"
#include "game/rules/statistics.hpp"

#include <functional>
#include <optional>
#include <string>

namespace GE {
class Save_store;
}

namespace Game {

class Run;

// Each language keeps its own game and statistics: English in "game.data" and "statistics.data"
// (the files of the versions before there were languages), another in "game-<code>.data" and
// "statistics-<code>.data".
std::string kept_game_file(const std::string& language);
std::string statistics_file(const std::string& language);
// The name of a language's best at a difficulty in "save.data": empty for English at the normal
// difficulty (the file's first number, which every earlier version reads), the difficulty's name
// for English's others, "<code>-<difficulty>" for another language's.
std::string best_score_name(const std::string& language, Difficulty difficulty);

// The game kept in the language's file by the last run; nullopt when there is none. A damaged
// file, or one of a newer version, is ignored with a warning on stderr and kept aside as
// "<file>.bad".
std::optional<Saved_game> load_kept_game(GE::Save_store& saves, const std::string& language = "en");

// Keeps the run's game in the language's file for the next start, through the save machinery
// (atomic, locked, a failure told once). False when the save failed.
bool keep_game(GE::Save_store& saves, const Run& run, const std::string& language = "en");

// No game to take up any more (it was lost): the language's game file is left empty.
bool clear_kept_game(GE::Save_store& saves, const std::string& language = "en");

// The statistics of the language's file; a fresh record when there is none. A damaged file, or
// one of a newer version, is kept aside as "<file>.bad" with a warning, and a fresh record starts.
// From here on the page's tabs merge the file they store by adding up their games.
Statistics load_statistics(GE::Save_store& saves, const std::string& language = "en");

// Adds what `add` adds to the statistics the file holds now (another copy of the game may have
// added its own games since this one read it) and saves the sum, under the save folder's lock.
// Returns the sum, which is also what `shown` should show now; a failed save is told as every
// save's is, and the sum still returned.
Statistics record_statistics(GE::Save_store& saves, const Statistics& shown,
                             const std::function<void(Statistics&)>& add, const std::string& language = "en");

}  // namespace Game
