#pragma once

#include "game/rules/game_state.hpp"
#include "game/rules/word_lists.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace Game {

// One letter cell of a round: a fixed letter, or a switcher showing one of its candidates.
struct Cell {
    // The letter of the hidden word in this cell.
    char letter = 'A';
    // The switcher's candidates in display order; empty for a fixed letter.
    std::vector<char> candidates;
    // Which candidate a switcher shows, 0 for the first.
    int shown = 0;

    bool is_switcher() const { return !candidates.empty(); }
    // The candidate shown, or the fixed letter.
    char shown_letter() const;
    // Shows the next (or previous) candidate, wrapping; a fixed letter stays.
    void turn(Switch_direction direction);
    bool operator==(const Cell&) const = default;
};

// What one step of a switcher did.
enum class Step_outcome { solved, one_attempt_fewer, lost };

// How many attempts a puzzle gets for each of its switchers.
inline constexpr int attempts_per_switcher = 10;

// One word to solve: the hidden word, its cells and the attempts left. A plain value: copy it to
// keep it, compare it to check it came back the same.
class Round {
public:
    Round() = default;
    // The attempts start at attempts_per_switcher for each switcher among the cells.
    Round(std::string word, std::vector<Cell> cells);
    // A round taken up again with the attempts it had left (at least 1, else 1).
    Round(std::string word, std::vector<Cell> cells, int attempts_left);

    // Steps the switcher at this position among switchers(), at the cost of one attempt: solved
    // when the cells then spell the word or another listed word of its length, lost when that
    // was the last attempt, else one attempt fewer.
    Step_outcome step(std::size_t switcher, Switch_direction direction, const Dictionary& words);
    // Turns a switcher without costing an attempt (dealing a puzzle that starts unsolved).
    void turn(std::size_t switcher, Switch_direction direction);

    // The hidden word, upper case.
    const std::string& word() const { return hidden; }
    const std::vector<Cell>& cells() const { return letter_cells; }
    // The positions of the switcher cells among cells(), left to right.
    const std::vector<std::size_t>& switchers() const { return switcher_cells; }
    // The letters the cells show now, left to right.
    std::string shown() const;
    int attempts() const { return attempts_left; }
    // The attempts the round started with.
    int start_attempts() const { return attempts_at_start; }
    bool operator==(const Round&) const = default;

private:
    std::string hidden;
    std::vector<Cell> letter_cells;
    std::vector<std::size_t> switcher_cells;
    int attempts_left = 0;
    int attempts_at_start = 0;
};

class Letter_weights;
class Random_source;

// The round of an upper-case word at a level: per the level's pattern every period-th cell from
// the first is a switcher whose candidates take their random values (switchers left to right),
// the others fixed letters; every switcher shows its first candidate.
Round make_round(const std::string& word, int level, const Letter_weights& weights, Random_source& random);

}  // namespace Game
