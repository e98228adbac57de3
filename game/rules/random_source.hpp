#pragma once

#include <functional>
#include <random>

namespace Game {

// The game's one source of random values: every random choice (word draw, candidate letters)
// takes its values from here, so a test that installs a sequence replays a game exactly. The
// default is a Mersenne Twister, not rand(): Windows' rand() stops at 32767, which would leave
// every later word of a long word list out of the draw.
class Random_source {
public:
    // The next value, from 0 to 2^31 - 1 unless a replacement is installed.
    int next();
    // A value from 0 to bound - 1 taken from next(); bound must be positive. Negative values from
    // a replacement still land in range.
    int below(int bound);
    // Installs a replacement source (tests replay fixed sequences); an empty function restores the
    // default generator.
    void replace(std::function<int()> source);
    // Seeds the default generator; a replacement is not affected.
    void seed(unsigned value);

private:
    std::function<int()> installed;
    std::mt19937 engine;
};

}  // namespace Game
