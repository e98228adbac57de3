#pragma once

#include <string>

namespace bench {

struct Process_cost {
    double cpu_ms = 0.0;   // user + system time of the child (all its threads)
    double wall_ms = 0.0;
};

// Minimum and median over the runs, for the way to the first presented frame (from the spawn)
// and for what follows it until the exit (shutdown).
struct Phase_costs {
    Process_cost first_min, first_median;
    Process_cost shutdown_min, shutdown_median;
    double peak_rss_mib = 0.0;  // median of the peak resident memory up to the first frame
};

struct Startup_figures {
    Phase_costs game;  // the game's own start-up, first frame and shutdown
    Phase_costs bare;  // the four libraries, a window, a renderer, one frame, the same shutdown
    int runs = 0;
};

// Runs both programs alternately, runs times each after one untimed run each (warm file cache),
// with the profile folder and a report file as their arguments. Throws when a run fails.
Startup_figures measure_startup(const std::string& game_program, const std::string& bare_program,
                                const std::string& profile, int runs);

}  // namespace bench
