#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Game {

class Word;

// A solved word's answer: its cells hop in turn, left to right, one after another within half a
// second; then the word stands still. Reduced motion shows the still word at once.
class Solved_wave {
public:
    // The clock in milliseconds (SDL's ticks unless a test gives another).
    explicit Solved_wave(std::function<std::uint64_t()> clock = {});
    void set_clock(std::function<std::uint64_t()> clock_) { clock = std::move(clock_); }

    // Starts the wave over a row of this many cells, from now; reduced: no wave at all.
    void start(std::size_t cells, bool reduced);
    // No wave (a new word came).
    void stop() { lifts.clear(); }
    // Gives every cell of the word its lift for now; true while the wave still moves, so a frame is
    // due after this one. The frame that finds the wave over puts every cell back and says false.
    bool apply(Word& word);
    bool moving() const { return !lifts.empty(); }

    // The whole wave, and how high a cell hops, in design pixels (the interface scale applies).
    static constexpr std::uint64_t duration_ms = 500;
    static constexpr std::uint64_t hop_ms = 240;
    static constexpr float hop_height = 14.0f;

private:
    std::function<std::uint64_t()> clock;
    std::uint64_t started = 0;
    std::vector<float> lifts;
};

}  // namespace Game
