#pragma once

namespace Game {

// Which screen the game shows.
enum class Screen : int { play = 0, settings = 1, main_menu = 2 };

// Where the current game stands. new_game is resolved within the click that asks for it.
enum class Game_state : int { not_started = 0, playing = 1, new_game = 2, paused = 3, game_over = 4, completed = 5, quit = 6 };

}  // namespace Game
