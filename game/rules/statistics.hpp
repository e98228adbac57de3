#pragma once

#include "game/rules/calendar.hpp"
#include "game/rules/daily.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class Run;

// The version line of the statistics; a file with a higher number is a newer game's.
inline constexpr int statistics_version = 1;

// What the player's games add up to. Normal games and daily runs are counted apart.
struct Statistics {
    // Which rules the games were played by; one record per difficulty.
    std::string difficulty = "normal";
    int games = 0;
    std::int64_t words = 0;
    int best = 0;
    // The score of the last game that ended; -1 before the first.
    int last_score = -1;
    // How many games ended at each score.
    std::map<int, int> scores;

    int daily_played = 0;
    std::int64_t daily_words = 0;
    // Consecutive dates with a daily run, up to daily_last; the longest such run of dates.
    int daily_streak = 0;
    int daily_longest = 0;
    std::optional<Date> daily_last;
    // The run of daily_last.
    std::optional<Daily_result> daily_latest;

    // The words per game, 0 before the first.
    double average() const;
    // The streak that still counts today: the stored one while its last date is today or
    // yesterday, else 0 (a date was missed).
    int current_streak(Date today) const;
    // The daily run of that date, when it was played to its end.
    std::optional<Daily_result> daily_of(Date date) const;
    bool operator==(const Statistics&) const = default;
};

// Adds a normal game that ended at this score.
void add_game(Statistics& statistics, int score);
// Adds a daily run that ended: a date counts once, a date after the last one continues the
// streak, a missed date starts it again.
void add_daily(Statistics& statistics, const Daily_result& run);

// What another copy's record `theirs` becomes with the games this copy added to `base` since it
// read it (`mine` is base and those games): the counts add up, the best values take the higher,
// and the daily run of the later date leads the streak. For the browser, whose tabs cannot lock.
Statistics merged_statistics(const Statistics& base, const Statistics& mine, const Statistics& theirs);

// A version line, then "key value" lines; the scores as "score:games" pairs, the last daily run
// as its date, its attempts left and its words.
std::string statistics_text(const Statistics& statistics);
// nullopt with `problem` for a damaged or newer text; an empty text is a fresh record.
std::optional<Statistics> read_statistics(const std::string& text, std::string& problem);

// One bar of the chart of scores: the games that ended with a score from low to high (high -1:
// no upper end).
struct Score_band {
    int low = 0;
    int high = 0;
    int games = 0;
    bool holds(int score) const { return score >= low && (high < 0 || score <= high); }
    // "0", "1-4", "50+"
    std::string caption() const;
};
// The bars, always the same bands: 0, 1-4, 5-9, 10-14, 15-19, 20-29, 30-49, 50 and more (a level
// every five words).
std::vector<Score_band> score_bands(const Statistics& statistics);

}  // namespace Game
