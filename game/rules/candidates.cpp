#include "game/rules/candidates.hpp"

#include "engine/base/errors.hpp"
#include "game/rules/random_source.hpp"

#include <algorithm>

namespace Game {

namespace {

bool holds(const std::vector<char>& letters, char letter)
{
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

char first_free_letter(const std::vector<char>& letters)
{
    char letter = 'A';
    while (holds(letters, letter))
        ++letter;
    return letter;
}

}  // namespace

Puzzle_pattern puzzle_pattern(int level)
{
    return Puzzle_pattern{level == 1 ? 2 : 3, level == 1 || level == 2 ? 3 : 4};
}

std::vector<char> make_candidates(char right_letter, int count, Random_source& random)
{
    // One slot must be free for the right letter, and with at most 26 a free letter always exists.
    if (count < 2 || count > 26)
        throw GE::GE_runtime_error("A letter switcher needs 2 to 26 candidate letters");
    const int right_position = random.below(count - 1) + 1;
    std::vector<char> letters;
    letters.reserve(static_cast<std::size_t>(count));
    for (int position = 0; position < count; ++position) {
        char letter = position == right_position ? right_letter : static_cast<char>('A' + random.below(25));
        if (holds(letters, letter))
            letter = first_free_letter(letters);
        letters.push_back(letter);
    }
    return letters;
}

}  // namespace Game
