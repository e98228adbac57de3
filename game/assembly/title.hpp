#pragma once

namespace Game {

// The window title, which also names the save folder.
extern const char* const title;

}  // namespace Game
