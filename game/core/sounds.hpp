#pragma once

namespace Game {

// Binds the game's four sound names to their files ("click", "switch", "completed", "game_over").
void register_sounds();

// Each plays one of the four names through the engine's registry.
void play_click();
void play_switch();
void play_completed();
void play_game_over();

}  // namespace Game
