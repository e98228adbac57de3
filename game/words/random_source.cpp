#include "game/words/random_source.hpp"

#include <random>
#include <utility>

namespace Game {

namespace {

std::function<int()>& installed_source()
{
    static std::function<int()> source;
    return source;
}

std::mt19937& generator()
{
    static std::mt19937 engine;
    return engine;
}

}  // namespace

int next_random()
{
    const auto& source = installed_source();
    // The top 31 of the engine's 32 bits: every value an int can hold without a sign.
    return source ? source() : static_cast<int>(generator()() >> 1);
}

int random_below(int bound)
{
    const int value = next_random() % bound;
    return value < 0 ? value + bound : value;
}

void set_random_source(std::function<int()> source) { installed_source() = std::move(source); }

void seed_random(unsigned seed) { generator().seed(seed); }

}  // namespace Game
