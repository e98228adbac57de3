#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Game {

// How often each letter A to Z occurs in a list of words (the answers): wrong candidates drawn by
// these weights look like the letters of real words, so the right one does not stand out.
class Letter_weights {
public:
    // Counts the letters of the word, in either case; other bytes count nothing.
    void add(std::string_view word);

    // How often the letter (either case) was counted; 0 for anything that is no letter.
    std::uint64_t count(char letter) const;

    std::uint64_t total() const { return sum; }

private:
    std::array<std::uint64_t, 26> counts{};
    std::uint64_t sum = 0;
};

// A wrong candidate: an upper-case letter that is not in `taken` (either case), drawn by the
// weights from one random value (any int; a negative one is taken modulo too): with the free
// letters' weights w1, w2, ... in alphabetical order, value mod (w1 + w2 + ...) falls into one
// letter's share. When no free letter has a weight, value mod their number picks one of them.
// Throws GE::GE_runtime_error when all 26 letters are taken.
char draw_letter(const Letter_weights& weights, int random_value, std::string_view taken);

}  // namespace Game
