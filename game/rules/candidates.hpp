#pragma once

#include <vector>

namespace Game {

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
// position, left to right: 'A' + value mod 25 (so Z only as the right letter or a replacement);
// a letter already in the list is replaced by the first free letter from A to Z.
// Throws GE::GE_runtime_error unless 2 <= count <= 26.
std::vector<char> make_candidates(char right_letter, int count, Random_source& random);

}  // namespace Game
