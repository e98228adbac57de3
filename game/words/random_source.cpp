#include "game/words/random_source.hpp"

#include <cstdlib>
#include <utility>

namespace Game {

namespace {

std::function<int()>& installed_source()
{
    static std::function<int()> source;
    return source;
}

}  // namespace

int next_random()
{
    const auto& source = installed_source();
    return source ? source() : std::rand();
}

int random_below(int bound)
{
    const int value = next_random() % bound;
    return value < 0 ? value + bound : value;
}

void set_random_source(std::function<int()> source) { installed_source() = std::move(source); }

void seed_random(unsigned seed) { std::srand(seed); }

}  // namespace Game
