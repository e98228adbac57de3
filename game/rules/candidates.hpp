#pragma once

#include <vector>

namespace Game {

class Letter_weights;
class Random_source;

// How a level's puzzle is built: every period-th letter (from the first) is a switcher with
// candidate_count letters.
struct Puzzle_pattern {
    int period;
    int candidate_count;
};

// Level 1: period 2, 3 candidates; level 2: period 3, 3 candidates; every other level: 3 and 4.
Puzzle_pattern puzzle_pattern(int level);

// The candidate letters of one switcher, count distinct letters one of which is right_letter.
// Takes one random value for the right letter's position k (never 0), then one per other
// position, left to right: a letter not yet in the list, drawn by how often the letters occur in
// the answers (draw_letter), so the wrong ones look like the letters of real words.
// Throws GE::GE_runtime_error unless 2 <= count <= the number of letters of the weights' alphabet.
std::vector<char32_t> make_candidates(char32_t right_letter, int count, const Letter_weights& weights,
                                      Random_source& random);

}  // namespace Game
