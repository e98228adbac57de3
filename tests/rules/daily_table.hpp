#pragma once

// The daily run's first words for a few dates, with what plays a run that far: shared by the rules
// suite (Linux, Windows under Wine) and the browser build's node check, so all three platforms
// check the same table.
#include "game/rules/daily.hpp"
#include "game/rules/run.hpp"

#include <array>
#include <string>
#include <vector>

namespace daily_table {

struct Case {
    Game::Date date;
    std::array<const char*, 3> words;
};

// From the answers of data/dictionary.txt and the words of data/accepted.txt; new lists give new
// words (update the table then).
inline const Case cases[] = {
    {Game::Date{2027, 1, 2}, {"NEW", "HUH", "HAT"}},
    {Game::Date{2027, 1, 3}, {"RAN", "RAW", "NEW"}},
    {Game::Date{2027, 3, 28}, {"LAB", "DIG", "GOD"}},
    {Game::Date{2028, 2, 29}, {"JOB", "TIN", "FLY"}},
    {Game::Date{1999, 12, 31}, {"MAY", "NOW", "LAG"}},
};

// Steps each switcher forward until it shows its letter: the word is solved (or an accepted word
// on the way solves it first).
inline void solve(Game::Run& run)
{
    for (std::size_t switcher = 0; switcher < run.round().switchers().size(); ++switcher) {
        const Game::Cell* cell = &run.round().cells()[run.round().switchers()[switcher]];
        while (run.state() == Game::Game_state::playing && cell->shown_letter() != cell->letter) {
            run.step(switcher, Game::Switch_direction::forward);
            cell = &run.round().cells()[run.round().switchers()[switcher]];
        }
    }
}

// The first words of the date's run, solving each to reach the next; the run's own random source
// is seeded with `seed`, which the daily words must not depend on.
inline std::vector<std::string> first_words(const Game::Vocabulary& words, Game::Date date, int count,
                                            unsigned seed = 1)
{
    Game::Random_source random;
    random.seed(seed);
    Game::Run run(words, random, 0);
    run.start_daily(date);
    std::vector<std::string> found;
    for (int i = 0; i < count; ++i) {
        found.push_back(run.round().word());
        solve(run);
        if (run.state() != Game::Game_state::completed)
            break;
        run.next_word();
    }
    return found;
}

}  // namespace daily_table
