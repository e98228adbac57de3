#pragma once

#include "engine/display/display_object_container.hpp"
#include "game/core/sounds.hpp"

#include <functional>
#include <string>

namespace Game {

// Offers a click to every child of the panel under the point, in child order: each plays "click"
// and is handed to act by its id. act returns false to stop there (a button that rebuilt the
// screen); the caller keeps the panel alive for the walk.
void click_buttons(const GE::Display_object_container& panel, Sounds& sounds, float px, float py,
                   const std::function<bool(const std::string&)>& act);

}  // namespace Game
