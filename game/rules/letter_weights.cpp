#include "game/rules/letter_weights.hpp"

#include "engine/base/errors.hpp"

#include <cstdint>

namespace Game {

namespace {

// 0 to 25 for a letter in either case, -1 for anything else.
int letter_index(char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    return -1;
}

// The value modulo the positive bound, from 0 to bound - 1 also for a negative value.
std::uint64_t modulo(int value, std::uint64_t bound)
{
    if (value >= 0)
        return static_cast<std::uint64_t>(value) % bound;
    const std::uint64_t below = (static_cast<std::uint64_t>(-static_cast<std::int64_t>(value))) % bound;
    return below == 0 ? 0 : bound - below;
}

}  // namespace

void Letter_weights::add(std::string_view word)
{
    for (const char c : word) {
        const int i = letter_index(c);
        if (i >= 0) {
            ++counts[static_cast<std::size_t>(i)];
            ++sum;
        }
    }
}

std::uint64_t Letter_weights::count(char letter) const
{
    const int i = letter_index(letter);
    return i < 0 ? 0 : counts[static_cast<std::size_t>(i)];
}

char draw_letter(const Letter_weights& weights, int random_value, std::string_view taken)
{
    std::array<bool, 26> free{};
    free.fill(true);
    for (const char c : taken)
        if (const int i = letter_index(c); i >= 0)
            free[static_cast<std::size_t>(i)] = false;

    std::uint64_t free_weight = 0;
    std::uint64_t free_letters = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (free[static_cast<std::size_t>(letter - 'A')]) {
            free_weight += weights.count(letter);
            ++free_letters;
        }
    if (free_letters == 0)
        throw GE::GE_runtime_error("No letter is left for a wrong candidate");

    // Without weights (an empty list, or only unused letters left) every free letter is as likely.
    const bool weighted = free_weight > 0;
    std::uint64_t left = modulo(random_value, weighted ? free_weight : free_letters);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!free[static_cast<std::size_t>(letter - 'A')])
            continue;
        const std::uint64_t share = weighted ? weights.count(letter) : 1;
        if (left < share)
            return letter;
        left -= share;
    }
    return 'Z';  // not reached: the shares add up to the bound
}

}  // namespace Game
