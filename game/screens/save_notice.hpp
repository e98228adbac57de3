#pragma once

#include "engine/persistence/save_store.hpp"

#include <functional>
#include <string>

namespace Game {

// What the player is told about a failed save, in two lines.
struct Save_notice_text {
    // "Could not save <path> (<reason>)", its folder shortened in the middle ("...") until the
    // line is at most `room` wide; the start and the file's name always stay.
    std::string problem;
    // What the game does about it ("The best score is kept for this run."); empty for a file the
    // game does not name.
    std::string kept;
};

// The notice for a failed save; `width_of` measures a line as it will be drawn.
Save_notice_text save_notice_text(const GE::Save_problem& problem, const std::function<float(const std::string&)>& width_of,
                                  float room);

}  // namespace Game
