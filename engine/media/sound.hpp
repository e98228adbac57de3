#pragma once

#include <map>
#include <string>

namespace GE {

// Binds a sound name to a file, replacing an earlier binding; nothing is loaded yet.
void register_sound(const char* name, const char* file);
// Plays the named sound once on a free channel, decoding it on first use. An unknown name is
// registered with an empty file and throws SDL_runtime_error, as does a file that cannot be decoded.
// When every channel is busy the play is skipped: a missing click must not stop the game. With
// sound off the name is still looked up (and an unknown one registered) but nothing is loaded.
void play_sound(const std::string& name);

// Whether there is an audio device to play on; set by the media start-up, off before it.
void set_sound_enabled(bool enabled);
bool sound_enabled();

void play_click();
void play_switch();
void play_completed();
void play_game_over();

// The name-to-file registry, for inspection.
const std::map<std::string, std::string>& sound_registry();

}  // namespace GE
