// The game as its entry starts it, on the screen named by the first argument ("lost": the word
// lost, as the player's clicks would leave it; "solved": hints queued until the word is solved;
// "list_open": the settings with a click queued on the list of resolutions); it then runs until
// it is stopped (SIGINT).
// tu_bench measures what it costs while nothing happens. The drivers come from the environment,
// so the same program runs headless and in an X server.
#include "engine/app/entry.hpp"
#include "game/assembly/make_game.hpp"
#include "game/assembly/title.hpp"
#include "game/assembly/words_puzzle.hpp"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

std::string screen;

const char* const screens[] = {"main_menu", "play", "solved", "lost", "settings", "list_open", "options",
                               "statistics", "how_to_play"};
// Hints asked for on "solved": each puts one switcher right, and a level-1 word has few; once the
// word is solved the rest do nothing.
constexpr int solving_hints = 8;
// Where "list_open" clicks: the list's centre, which tu_bench takes from the game's layout.
SDL_Point list_centre{};

// A click of the left button, queued for the main loop's first batch of events, as a player's.
void queue_click(SDL_Point at)
{
    SDL_Event event{};
    event.button.x = at.x;
    event.button.y = at.y;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = 1;
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

bool known(const std::string& name)
{
    for (const char* const each : screens)
        if (name == each)
            return true;
    return false;
}

// A key pressed and released, queued for the main loop's first batch of events.
void queue_key(SDL_Keycode key)
{
    SDL_Event event{};
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

// The screen and state that the player's clicks would have set, before run composes the screen.
void show(Game::Words_puzzle& game)
{
    using Game::Screen;
    if (screen == "main_menu") {
        game.get_router().show(Screen::main_menu);
    } else if (screen == "play" || screen == "solved" || screen == "lost") {
        game.get_router().show(Screen::play);
        game.get_run().set_state(screen == "lost" ? Game::Game_state::game_over : Game::Game_state::playing);
        if (screen == "solved")
            for (int i = 0; i < solving_hints; ++i)
                queue_key(SDLK_h);
    } else if (screen == "settings" || screen == "list_open") {
        game.get_router().show(Screen::settings);
        if (screen == "list_open")
            queue_click(list_centre);
    } else if (screen == "options") {
        game.get_router().show(Screen::options);
    } else if (screen == "statistics") {
        game.get_router().show(Screen::statistics);
    } else if (screen == "how_to_play") {
        game.open_how_to_play();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The profile folder is required, so a run by hand never reads or writes a player's saves.
    screen = argc >= 3 ? argv[1] : "";
    const bool list = screen == "list_open";
    if (!known(screen) || argc != (list ? 5 : 3)) {
        std::cerr << "usage: " << argv[0] << " SCREEN PROFILE_FOLDER [X Y]   (started by tu_bench); SCREEN is one"
                  << " of";
        for (const char* const each : screens)
            std::cerr << ' ' << each;
        std::cerr << "; list_open takes the point that opens the list\n";
        return 2;
    }
    if (list)
        list_centre = SDL_Point{std::atoi(argv[3]), std::atoi(argv[4])};
    setenv("USERPROFILE", argv[2], 1);
    setenv("HOME", argv[2], 1);
    unsetenv("XDG_DATA_HOME");
    return GE::run_application(Game::title, [](GE::Services& services) {
        auto game = Game::make_game(services);
        show(*game);
        return std::unique_ptr<GE::App>(std::move(game));
    });
}
