#pragma once

#include <functional>

namespace Game {

// The next value of the game's one random source: rand() unless a replacement is installed.
// Every random choice of the game (word draw, candidate letters) takes its values from here.
int next_random();

// A value from 0 to bound - 1 taken from next_random(); bound must be positive.
// Negative values from a replaced source still land in range.
int random_below(int bound);

// Installs a replacement source (tests replay fixed sequences); an empty function restores rand().
void set_random_source(std::function<int()> source);

// Seeds rand(); a replaced source is not affected.
void seed_random(unsigned seed);

}  // namespace Game
