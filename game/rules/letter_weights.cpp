#include "game/rules/letter_weights.hpp"

#include "engine/base/errors.hpp"

#include <cstdint>

namespace Game {

namespace {

// The value modulo the positive bound, from 0 to bound - 1 also for a negative value.
std::uint64_t modulo(int value, std::uint64_t bound)
{
    if (value >= 0)
        return static_cast<std::uint64_t>(value) % bound;
    const std::uint64_t below = (static_cast<std::uint64_t>(-static_cast<std::int64_t>(value))) % bound;
    return below == 0 ? 0 : bound - below;
}

}  // namespace

Letter_weights::Letter_weights() : Letter_weights(alphabet_of("en")) {}

Letter_weights::Letter_weights(const Alphabet& alphabet)
    : letters(&alphabet), counts(alphabet.letters().size(), 0)
{
}

void Letter_weights::add(std::string_view word)
{
    const auto codes = code_points(word);
    if (!codes)
        return;
    for (const char32_t c : *codes) {
        const int i = letters->index_of(c);
        if (i >= 0) {
            ++counts[static_cast<std::size_t>(i)];
            ++sum;
        }
    }
}

std::uint64_t Letter_weights::count(char32_t letter) const
{
    const int i = letters->index_of(letter);
    return i < 0 ? 0 : counts[static_cast<std::size_t>(i)];
}

char32_t draw_letter(const Letter_weights& weights, int random_value, std::u32string_view taken)
{
    const std::u32string& alphabet = weights.alphabet().letters();
    std::vector<bool> free(alphabet.size(), true);
    for (const char32_t c : taken)
        if (const int i = weights.alphabet().index_of(c); i >= 0)
            free[static_cast<std::size_t>(i)] = false;

    std::uint64_t free_weight = 0;
    std::uint64_t free_letters = 0;
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        if (free[i]) {
            free_weight += weights.count(alphabet[i]);
            ++free_letters;
        }
    if (free_letters == 0)
        throw GE::GE_runtime_error("No letter is left for a wrong candidate");

    // Without weights (an empty list, or only unused letters left) every free letter is as likely.
    const bool weighted = free_weight > 0;
    std::uint64_t left = modulo(random_value, weighted ? free_weight : free_letters);
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        if (!free[i])
            continue;
        const std::uint64_t share = weighted ? weights.count(alphabet[i]) : 1;
        if (left < share)
            return alphabet[i];
        left -= share;
    }
    return alphabet.back();  // not reached: the shares add up to the bound
}

}  // namespace Game
