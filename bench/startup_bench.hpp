#pragma once

#include <map>
#include <string>
#include <vector>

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

// What the children's environment changes from this process's: entries in set replace or add,
// names in unset are removed (an X display and its driver instead of the dummy ones).
struct Child_environment {
    std::map<std::string, std::string> set;
    std::vector<std::string> unset;
};

// Runs both programs alternately, runs times each after one untimed run each (warm file cache),
// with the profile folder and a report file as their arguments. Throws when a run fails.
Startup_figures measure_startup(const std::string& game_program, const std::string& bare_program,
                                const std::string& profile, int runs, const Child_environment& environment = {});

}  // namespace bench
