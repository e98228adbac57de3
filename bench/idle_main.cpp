// The game as its entry starts it, on the screen named by the first argument; it then runs until
// it is stopped (SIGINT). tu_bench measures what it costs while nothing happens. The drivers come
// from the environment, so the same program runs headless and in an X server.
#include "engine/app/entry.hpp"
#include "game/assembly/make_game.hpp"
#include "game/assembly/title.hpp"
#include "game/assembly/words_puzzle.hpp"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

std::string screen;

}  // namespace

int main(int argc, char** argv)
{
    // The profile folder is required, so a run by hand never reads or writes a player's saves.
    screen = argc == 3 ? argv[1] : "";
    if (screen != "main_menu" && screen != "play" && screen != "settings") {
        std::cerr << "usage: " << argv[0] << " main_menu|play|settings PROFILE_FOLDER   (started by tu_bench)\n";
        return 2;
    }
    setenv("USERPROFILE", argv[2], 1);
    setenv("HOME", argv[2], 1);
    unsetenv("XDG_DATA_HOME");
    return GE::run_application(Game::title, [](GE::Services& services) {
        auto game = Game::make_game(services);
        // run() composes the screen that these two name, as after the player's clicks.
        if (screen == "play") {
            game->get_router().show(Game::Screen::play);
            game->get_run().set_state(Game::Game_state::playing);
        } else if (screen == "settings") {
            game->get_router().show(Game::Screen::settings);
        }
        return std::unique_ptr<GE::App>(std::move(game));
    });
}
