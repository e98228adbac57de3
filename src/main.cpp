#include "engine/app/entry.hpp"
#include "game/assembly/make_game.hpp"
#include "game/assembly/program.hpp"

#include <SDL.h>

int main(int argc, char** argv)
{
    return GE::run_program(Game::program(), argc, argv, [](GE::Services& services) {
        return std::unique_ptr<GE::App>(Game::make_game(services));
    });
}
