#pragma once

#include "engine/video/window.hpp"

#include <string>

namespace GE {

// Shows the image file as the window's icon (title bar, task bar, window switcher). The game can
// do without one: an image that cannot be read is a warning on stderr, nothing more.
void set_window_icon(const Window& window, const std::string& file);

}  // namespace GE
