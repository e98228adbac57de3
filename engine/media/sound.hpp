#pragma once

#include <map>
#include <set>
#include <string>

struct Mix_Chunk;

namespace GE {

class Resource_cache;

// The registry of named sounds: the game binds each name it plays to a file; the engine knows no
// name of its own. One per run, made at start; a test makes its own.
class Sound_registry {
public:
    // Decodes its sounds into `cache`, which outlives it.
    explicit Sound_registry(Resource_cache& cache_) : cache(cache_) {}

    // Binds a sound name to a file, replacing an earlier binding; nothing is loaded yet.
    void register_sound(const char* name, const char* file);
    // Plays the named sound once on a free channel, decoding it on first use. A file that cannot be
    // loaded (an unknown name is registered with an empty file) is skipped with one warning on
    // stderr naming it, and stays silent afterwards. When every channel is busy the play is skipped
    // too: a missing click must not stop the game. Never throws for a sound file. With sound off
    // the name is still looked up (and an unknown one registered) but nothing is loaded.
    void play_sound(const std::string& name);

    // Loads every registered sound now, so a file that cannot be loaded is told at start (once, as
    // play_sound would tell it) rather than at a first play the player may not notice; the game
    // calls it once its first frame shows. Nothing with sound off.
    void load_registered_sounds();

    // The player's effects: off (or a volume of 0) plays nothing; otherwise every channel plays at
    // volume_percent (0 to 100, clamped) of the full volume from now on.
    void set_effects(bool on, int volume_percent);

private:
    // The sound's chunk, or null when its file cannot be loaded.
    Mix_Chunk* chunk_of(const std::string& file);

    Resource_cache& cache;
    std::map<std::string, std::string> names;
    // Files that could not be loaded: tried once, warned about once, then left silent.
    std::set<std::string> unplayable;
    // The player's choice, apart from whether a device is there: it holds across a device change.
    bool effects_heard = true;
};

// Whether there is an audio device to play on: the media start-up opened one and it is still open.
bool sound_enabled();

}  // namespace GE
