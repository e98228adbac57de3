#pragma once

namespace Game {

// Which screen the game shows. A new screen gets its name here and its entry in the screen list.
enum class Screen : int { play = 0, settings = 1, main_menu = 2, how_to_play = 3, options = 4, statistics = 5 };

}  // namespace Game
