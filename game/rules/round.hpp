#pragma once

#include "game/rules/difficulty.hpp"
#include "game/rules/game_state.hpp"
#include "game/rules/word_lists.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// One letter cell of a round: a fixed letter, or a switcher showing one of its candidates.
struct Cell {
    // The letter of the hidden word in this cell, an upper-case code point.
    char32_t letter = U'A';
    // The switcher's candidates in display order; empty for a fixed letter.
    std::vector<char32_t> candidates;
    // Which candidate a switcher shows, 0 for the first.
    int shown = 0;

    bool is_switcher() const { return !candidates.empty(); }
    // The candidate shown, or the fixed letter.
    char32_t shown_letter() const;
    // Shows the next (or previous) candidate, wrapping; a fixed letter stays.
    void turn(Switch_direction direction);
    bool operator==(const Cell&) const = default;
};

// What one step of a switcher did.
enum class Step_outcome { solved, one_attempt_fewer, lost };

// How many attempts a puzzle gets for each of its switchers at the normal difficulty.
inline constexpr int attempts_per_switcher = 10;

// What a hint did: which switcher it turned right, and the outcome as a step's.
struct Hint_result {
    std::size_t switcher = 0;
    Step_outcome outcome = Step_outcome::one_attempt_fewer;
};

// One word to solve: the hidden word, its cells and the attempts left. A plain value: copy it to
// keep it, compare it to check it came back the same.
class Round {
public:
    Round() = default;
    // The attempts start at `per_switcher` for each switcher among the cells.
    Round(std::string word, std::vector<Cell> cells, int per_switcher = attempts_per_switcher);
    // A round taken up again with the attempts it had left (at least 1, else 1).
    static Round resumed(std::string word, std::vector<Cell> cells, int attempts_left);

    // Steps the switcher at this position among switchers(), at the cost of one attempt: solved
    // when the cells then spell the word or another listed word of its length, lost when that
    // was the last attempt, else one attempt fewer.
    Step_outcome step(std::size_t switcher, Switch_direction direction, const Dictionary& words);
    // Turns a switcher without costing an attempt (dealing a puzzle that starts unsolved).
    void turn(std::size_t switcher, Switch_direction direction);
    // The first switcher, left to right, that does not show its letter of the hidden word; nullopt
    // when all do.
    std::optional<std::size_t> first_wrong_switcher() const;
    // Turns the first wrong switcher to its right letter for `price` attempts: solved when the
    // cells then spell a word as after a step. Nullopt, changing nothing, when no switcher is
    // wrong or the price would leave no attempt.
    std::optional<Hint_result> hint(int price, const Dictionary& words);

    // The hidden word, upper case, in UTF-8.
    const std::string& word() const { return hidden; }
    const std::vector<Cell>& cells() const { return letter_cells; }
    // The positions of the switcher cells among cells(), left to right.
    const std::vector<std::size_t>& switchers() const { return switcher_cells; }
    // The letters the cells show now, left to right, in UTF-8.
    std::string shown() const;
    int attempts() const { return attempts_left; }
    // The attempts the round started with.
    int start_attempts() const { return attempts_at_start; }
    // Sets the attempts left, as a restored game or a benchmark needs them.
    void set_attempts(int left) { attempts_left = left; }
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

// The round of an upper-case UTF-8 word at a level: per the level's pattern every period-th cell from
// the first is a switcher whose candidates take their random values (switchers left to right),
// the others fixed letters; every switcher shows its first candidate. The difficulty sets the
// attempts and adds its extra candidates to the level's count.
Round make_round(const std::string& word, int level, const Letter_weights& weights, Random_source& random,
                 Difficulty difficulty = Difficulty::normal);

}  // namespace Game
