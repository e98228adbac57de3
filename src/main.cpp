#include "engine/app/entry.hpp"
#include "game/screens/make_game.hpp"
#include "game/screens/title.hpp"

#include <SDL.h>

int main(int, char**)
{
    return GE::run_application(Game::title, [] { return std::unique_ptr<GE::App>(Game::make_game()); });
}
