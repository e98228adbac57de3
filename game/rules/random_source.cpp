#include "game/rules/random_source.hpp"

#include <utility>

namespace Game {

int Random_source::next()
{
    // The top 31 of the engine's 32 bits: every value an int can hold without a sign.
    return installed ? installed() : static_cast<int>(engine() >> 1);
}

int Random_source::below(int bound)
{
    const int value = next() % bound;
    return value < 0 ? value + bound : value;
}

void Random_source::replace(std::function<int()> source) { installed = std::move(source); }

void Random_source::seed(unsigned value) { engine.seed(value); }

}  // namespace Game
