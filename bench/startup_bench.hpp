#pragma once

#include <string>

namespace bench {

struct Process_cost {
    double cpu_ms = 0.0;   // user + system time of the child, median
    double wall_ms = 0.0;  // spawn to exit, median
};

struct Startup_figures {
    Process_cost game;  // the game's own start-up, first frame and shutdown
    Process_cost bare;  // the four libraries, a window, a renderer, one frame, the same shutdown
    int runs = 0;
};

// Runs both programs alternately, runs times each after one untimed run each (warm file cache),
// with profile as their only argument. Throws when a run fails.
Startup_figures measure_startup(const std::string& game_program, const std::string& bare_program,
                                const std::string& profile, int runs);

}  // namespace bench
