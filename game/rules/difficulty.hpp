#pragma once

#include <optional>
#include <string_view>

namespace Game {

// How hard a game is; chosen for a new game, it holds until the next.
enum class Difficulty { relaxed, normal, hard };

// What a difficulty changes in the rules.
struct Difficulty_rules {
    // Its name in the settings and on the screen ("relaxed", "normal", "hard").
    const char* name;
    int attempts_per_switcher;
    // Candidates of each switcher beyond the level's own count.
    int extra_candidates;
    // The attempts a hint costs.
    int hint_price;
};

// The one table of the difficulties' numbers. Normal is the game as it always was.
const Difficulty_rules& rules_of(Difficulty difficulty);

// The difficulty with this name; nullopt for any other text.
std::optional<Difficulty> difficulty_named(std::string_view name);

// How many difficulties there are, for what is kept per difficulty.
inline constexpr int difficulty_count = 3;

}  // namespace Game
