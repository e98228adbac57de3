#pragma once

#include "game/rules/daily.hpp"
#include "game/rules/round.hpp"

#include <optional>
#include <string>

namespace Game {

class Run;

// The version line of a kept game; a file with a higher number is a newer game's.
inline constexpr int saved_game_version = 1;

// A game kept between runs: the round as it stands, the score and the level; for a daily run its
// date and how far it got.
struct Saved_game {
    Round round;
    int score = 0;
    int level = 1;
    bool daily = false;
    Daily_result daily_run;
    bool operator==(const Saved_game&) const = default;
};

// The text of a game: a version line, then one "key value" line each for the mode, score, level,
// word and attempts left, and the cells: "-" for a fixed letter, a switcher's candidates and the
// one shown ("AHQ:1"), the letters in UTF-8 (so a file of A to Z reads as it always did). A daily
// run adds its date, its words ("s3 x7 - ...") and attempts left.
std::string saved_game_text(const Run& run);
std::string saved_game_text(const Saved_game& game);

// What a kept game's text holds. An empty (or blank) text is no game and no problem; a damaged
// text, or one of a newer version, gives nullopt with `problem` saying why in a few words.
std::optional<Saved_game> read_saved_game(const std::string& text, std::string& problem);

}  // namespace Game
