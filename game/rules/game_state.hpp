#pragma once

namespace Game {

// Where the current game stands. new_game is resolved within the click that asks for it.
enum class Game_state : int { not_started = 0, playing = 1, new_game = 2, paused = 3, game_over = 4, completed = 5, quit = 6 };

// Which way a step turns a switcher through its candidates.
enum class Switch_direction { forward, backward };

}  // namespace Game
