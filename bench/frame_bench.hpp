#pragma once

#include "tests/support/allocation_counter.hpp"

#include <SDL.h>

#include <string>
#include <vector>

namespace bench {

using test::Allocation_counts;

struct Frame_options {
    int frames = 2000;         // frames per timed block
    int warm_up = 200;         // untimed frames before each timed block
    int rounds = 10;           // timed rounds; the minimum and median are reported
    int counted_frames = 1000; // frames under the allocation counter, per screen
    int clicks = 2000;         // switcher clicks per timed round
};

// One screen next to the bare frame timed right beside it.
struct Screen_figures {
    std::string name;
    double bare_us = 0.0;   // median microseconds per bare frame
    double screen_us = 0.0; // median microseconds per frame of the screen
    double ratio = 0.0;     // median over rounds of screen time / bare time of the same round
    double ratio_min = 0.0; // the smallest of those
    double replay_us = 0.0; // median microseconds per replay of the screen's recorded SDL calls
    double replay_ratio = 0.0;     // median over rounds of screen time / replay time
    double replay_ratio_min = 0.0; // the smallest of those
    int draw_calls = 0;     // SDL renderer calls in one frame of the screen
    Allocation_counts allocations;  // over counted_frames frames
    std::vector<std::string> traces;
};

struct Frame_figures {
    int width = 0;
    int height = 0;
    int stripes = 0;
    std::string renderer_name;
    std::vector<Screen_figures> screens;  // main menu, play, lost, settings
    Allocation_counts bare_allocations;   // the bare frame under the same counter
    double click_us = 0.0;                // median microseconds per switcher click
    double click_ratio = 0.0;             // median over rounds of click time / play frame time
    Allocation_counts click_allocations;  // over counted_frames clicks
    int counted_frames = 0;
};

// Starts the media libraries, assembles the real game in this process and measures its frames and
// clicks on its own window and renderer; closes everything again. Throws when the game does not
// reach a screen as expected.
Frame_figures measure_frames(const Frame_options& options);

// The centre of the settings screen's list of resolutions in the game's default 800 x 600 window,
// as laid out by the real game in this process: where a click opens it.
SDL_FPoint resolution_list_centre();

}  // namespace bench
