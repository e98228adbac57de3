#pragma once

#include <functional>

namespace Game {

// The next value of the game's one random source, from 0 to 2^31 - 1, unless a replacement is
// installed. Every random choice of the game (word draw, candidate letters) takes its values from
// here. The default is a Mersenne Twister, not rand(): Windows' rand() stops at 32767, which would
// leave every later word of a long word list out of the draw.
int next_random();

// A value from 0 to bound - 1 taken from next_random(); bound must be positive.
// Negative values from a replaced source still land in range.
int random_below(int bound);

// Installs a replacement source (tests replay fixed sequences); an empty function restores the
// default generator.
void set_random_source(std::function<int()> source);

// Seeds the default generator; a replaced source is not affected.
void seed_random(unsigned seed);

}  // namespace Game
