#pragma once

#include <map>
#include <string>

namespace GE {

// Binds a sound name to a file, replacing an earlier binding; nothing is loaded yet.
void register_sound(const char* name, const char* file);
// Plays the named sound once on a free channel, decoding it on first use. A file that cannot be
// loaded (an unknown name is registered with an empty file) is skipped with one warning on stderr
// naming it, and stays silent afterwards. When every channel is busy the play is skipped too: a
// missing click must not stop the game. Never throws for a sound file.
void play_sound(const std::string& name);

void play_click();
void play_switch();
void play_completed();
void play_game_over();

// The name-to-file registry, for inspection.
const std::map<std::string, std::string>& sound_registry();

}  // namespace GE
