#include "game/rules/candidates.hpp"

#include "engine/base/errors.hpp"
#include "game/rules/letter_weights.hpp"
#include "game/rules/random_source.hpp"

#include <string>

namespace Game {

Puzzle_pattern puzzle_pattern(int level)
{
    return Puzzle_pattern{level == 1 ? 2 : 3, level == 1 || level == 2 ? 3 : 4};
}

std::vector<char32_t> make_candidates(char32_t right_letter, int count, const Letter_weights& weights,
                                      Random_source& random)
{
    // One slot must be free for the right letter, and with at most the alphabet's letters a free
    // letter always exists.
    const auto letters = static_cast<int>(weights.alphabet().letters().size());
    if (count < 2 || count > letters)
        throw GE::GE_runtime_error("A letter switcher needs 2 to " + std::to_string(letters) + " candidate letters");
    const int right_position = random.below(count - 1) + 1;
    // The letters a wrong candidate may not be: the right one and those drawn already.
    std::u32string taken(1, right_letter);
    std::vector<char32_t> chosen;
    chosen.reserve(static_cast<std::size_t>(count));
    for (int position = 0; position < count; ++position) {
        const char32_t letter = position == right_position ? right_letter : draw_letter(weights, random.next(), taken);
        taken += letter;
        chosen.push_back(letter);
    }
    return chosen;
}

}  // namespace Game
