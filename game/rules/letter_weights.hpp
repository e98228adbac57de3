#pragma once

#include "game/rules/alphabet.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Game {

// How often each letter of an alphabet occurs in a list of words (the answers): wrong candidates
// drawn by these weights look like the letters of real words, so the right one does not stand out.
class Letter_weights {
public:
    // Weights of the letters A to Z.
    Letter_weights();
    // The alphabet must outlive the weights (the game's alphabets live as long as the program).
    explicit Letter_weights(const Alphabet& alphabet);

    // Counts the letters of the UTF-8 word, in either case; anything that is no letter of the
    // alphabet counts nothing.
    void add(std::string_view word);

    // How often the letter (either case) was counted; 0 for anything that is no letter.
    std::uint64_t count(char32_t letter) const;

    std::uint64_t total() const { return sum; }
    const Alphabet& alphabet() const { return *letters; }

private:
    const Alphabet* letters;
    std::vector<std::uint64_t> counts;
    std::uint64_t sum = 0;
};

// A wrong candidate: an upper-case letter of the weights' alphabet that is not in `taken` (either
// case), drawn by the weights from one random value (any int; a negative one is taken modulo too):
// with the free letters' weights w1, w2, ... in the alphabet's order, value mod (w1 + w2 + ...)
// falls into one letter's share. When no free letter has a weight, value mod their number picks
// one of them. Throws GE::GE_runtime_error when every letter is taken.
char32_t draw_letter(const Letter_weights& weights, int random_value, std::u32string_view taken);

}  // namespace Game
