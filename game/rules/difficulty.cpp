#include "game/rules/difficulty.hpp"

#include <array>
#include <cstddef>

namespace Game {

namespace {

// Relaxed forgives half again as many wrong steps; hard leaves about one wrong turn of each
// switcher and gives each an extra candidate. A hint is cheap when relaxed and costs nearly a
// switcher's share when hard.
constexpr std::array<Difficulty_rules, difficulty_count> table{{
    {"relaxed", 15, 0, 2},
    {"normal", 10, 0, 3},
    {"hard", 6, 1, 5},
}};

}  // namespace

const Difficulty_rules& rules_of(Difficulty difficulty) { return table[static_cast<std::size_t>(difficulty)]; }

std::optional<Difficulty> difficulty_named(std::string_view name)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (name == table[i].name)
            return static_cast<Difficulty>(i);
    return std::nullopt;
}

}  // namespace Game
