#include "game/core/sounds.hpp"

namespace Game {

namespace {

const char* const click = "click";
const char* const switch_letter = "switch";
const char* const completed = "completed";
const char* const game_over = "game_over";

}  // namespace

Sounds::Sounds(GE::Sound_registry& registry_) : registry(registry_)
{
    registry.register_sound(click, "impactBell_heavy_003.ogg");
    registry.register_sound(switch_letter, "metalClick.ogg");
    registry.register_sound(completed, "impactBell_heavy_000.ogg");
    registry.register_sound(game_over, "impactBell_heavy_001.ogg");
}

void Sounds::play_click() { registry.play_sound(click); }
void Sounds::play_switch() { registry.play_sound(switch_letter); }
void Sounds::play_completed() { registry.play_sound(completed); }
void Sounds::play_game_over() { registry.play_sound(game_over); }

}  // namespace Game
