#pragma once

#include "engine/media/sound.hpp"

namespace Game {

// The game's four sounds ("click", "switch", "completed", "game_over"), bound to their files in
// the registry when made. The screens and the word get it at construction.
class Sounds {
public:
    // Binds the four names in `registry`, which outlives this.
    explicit Sounds(GE::Sound_registry& registry);

    void play_click();
    void play_switch();
    void play_completed();
    void play_game_over();
    // The player's effects: on or off, and their volume in percent.
    void set_effects(bool on, int volume_percent) { registry.set_effects(on, volume_percent); }

private:
    GE::Sound_registry& registry;
};

}  // namespace Game
