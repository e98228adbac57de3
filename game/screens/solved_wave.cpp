#include "game/screens/solved_wave.hpp"

#include "game/words/word.hpp"

#include <SDL.h>

#include <cmath>
#include <utility>

namespace Game {

Solved_wave::Solved_wave(std::function<std::uint64_t()> clock_)
    : clock(clock_ ? std::move(clock_) : std::function<std::uint64_t()>{[] { return SDL_GetTicks64(); }})
{
}

void Solved_wave::start(std::size_t cells, bool reduced)
{
    lifts.assign(reduced ? 0 : cells, 0.0f);
    started = clock();
}

bool Solved_wave::apply(Word& word)
{
    if (lifts.empty())
        return false;
    const std::uint64_t elapsed = clock() - started;
    const std::size_t n = lifts.size();
    const bool over = elapsed >= duration_ms;
    // The hops start evenly spread so that the last one ends with the wave.
    const double gap = n > 1 ? static_cast<double>(duration_ms - hop_ms) / static_cast<double>(n - 1) : 0.0;
    constexpr double pi = 3.14159265358979323846;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = (static_cast<double>(elapsed) - gap * static_cast<double>(i)) / static_cast<double>(hop_ms);
        lifts[i] = over || t <= 0.0 || t >= 1.0 ? 0.0f : static_cast<float>(std::sin(pi * t)) * hop_height;
        word.set_lift(i, lifts[i]);
    }
    if (over)
        lifts.clear();
    return !over;
}

}  // namespace Game
