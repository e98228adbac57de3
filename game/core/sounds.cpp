#include "game/core/sounds.hpp"

#include "engine/media/sound.hpp"

namespace Game {

namespace {

const char* const click = "click";
const char* const switch_letter = "switch";
const char* const completed = "completed";
const char* const game_over = "game_over";

}  // namespace

void register_sounds()
{
    GE::register_sound(click, "impactBell_heavy_003.ogg");
    GE::register_sound(switch_letter, "metalClick.ogg");
    GE::register_sound(completed, "impactBell_heavy_000.ogg");
    GE::register_sound(game_over, "impactBell_heavy_001.ogg");
}

void play_click() { GE::play_sound(click); }
void play_switch() { GE::play_sound(switch_letter); }
void play_completed() { GE::play_sound(completed); }
void play_game_over() { GE::play_sound(game_over); }

}  // namespace Game
