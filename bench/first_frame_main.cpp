// The game as its entry starts it, except that a quit request is already queued when the main loop
// begins: the loop takes it, draws and presents one frame and returns, and the usual shutdown
// follows. So one run costs start-up, the first presented frame and shutdown; the moment of the
// first present is written to the report file, which splits the two.
#include "bench/draw_calls.hpp"
#include "bench/first_frame_report.hpp"
#include "bench/headless.hpp"
#include "engine/app/entry.hpp"
#include "game/assembly/make_game.hpp"
#include "game/assembly/title.hpp"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    // The profile folder is required, so a run by hand never reads or writes a player's saves.
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " PROFILE_FOLDER REPORT_FILE   (started by tu_bench)\n";
        return 2;
    }
    static const char* report_file = argv[2];
    bench::after_present = [] { bench::report_first_frame(report_file); };
    bench::use_given_or_headless_drivers();
    setenv("USERPROFILE", argv[1], 1);
    setenv("HOME", argv[1], 1);
    unsetenv("XDG_DATA_HOME");
    return GE::run_application(Game::title, [](GE::Services& services) {
        auto game = Game::make_game(services);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return std::unique_ptr<GE::App>(std::move(game));
    });
}
