#pragma once

#include <string>
#include <vector>

namespace bench {

struct Idle_options {
    int rounds = 10;
    double settle_s = 2.0;   // after the start, before the measured window (start-up is not idle)
    double window_s = 10.0;  // the measured window
};

// A program to measure while nothing happens: the game on one screen, or a bare loop.
struct Idle_program {
    std::string name;
    std::string program;
    std::vector<std::string> arguments;
    // When set, a profile folder of its own, emptied before each start (HOME and USERPROFILE point
    // there): the game then starts as for the first time, on how to play.
    std::string fresh_profile;
};

struct Idle_row {
    std::string name;
    double min_percent = 0.0;     // of one core, over the window
    double median_percent = 0.0;
    std::string output;           // the first line the program printed (the bare loops' renderer)
};

struct Idle_figures {
    std::string driver;           // "dummy" or "Xvfb"
    std::string skipped;          // why it was not measured, empty when it was
    std::vector<Idle_row> rows;   // in the order of the programs
};

// Starts all programs together in each round (in a rotating order), lets them settle, and takes
// each one's CPU time over the same window; then stops them with SIGINT. "dummy" runs SDL's dummy
// video driver with the software renderer, "Xvfb" a virtual X server of its own with SDL's default
// renderer. Throws when a program dies early or a round cannot start.
Idle_figures measure_idle(const std::string& driver, const std::vector<Idle_program>& programs,
                          const Idle_options& options, const std::string& work_folder);

}  // namespace bench
