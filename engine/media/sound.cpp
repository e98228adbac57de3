#include "engine/media/sound.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/media/resource_cache.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>

namespace GE {

namespace {

std::map<std::string, std::string>& registry()
{
    static std::map<std::string, std::string> names;
    return names;
}

// The player's choice, apart from whether a device is there: it holds across a device change.
bool& effects_heard()
{
    static bool heard = true;
    return heard;
}

bool& enabled_flag()
{
    static bool enabled = false;
    return enabled;
}

// Files that could not be loaded: tried once, warned about once, then left silent.
std::set<std::string>& unplayable()
{
    static std::set<std::string> files;
    return files;
}

// The sound's chunk, or null when its file cannot be loaded.
Mix_Chunk* chunk_of(const std::string& file)
{
    if (unplayable().count(file) != 0)
        return nullptr;
    try {
        return resource_cache().get_chunk(file)->get();
    } catch (const GE_runtime_error& error) {
        unplayable().insert(file);
        warn(std::string(error.what()) + "; the game goes on without this sound", file);
        return nullptr;
    }
}

}  // namespace

void set_effects(bool on, int volume_percent)
{
    const int percent = std::clamp(volume_percent, 0, 100);
    effects_heard() = on && percent > 0;
    Mix_Volume(-1, MIX_MAX_VOLUME * percent / 100);
}

void set_sound_enabled(bool enabled) { enabled_flag() = enabled; }
bool sound_enabled() { return enabled_flag(); }

void register_sound(const char* name, const char* file) { registry()[name] = file; }

void load_registered_sounds()
{
    if (!enabled_flag())
        return;
    for (const auto& [name, file] : registry())
        chunk_of(file);
}

void play_sound(const std::string& name)
{
    // Map nodes never move, so the name can be used in place instead of copied on every click.
    const std::string& file = registry()[name];
    // Silence is not played: a playing channel keeps the browser's loop awake.
    if (!enabled_flag() || !effects_heard())
        return;
    // A broken or missing sound must not end a running game.
    Mix_Chunk* const chunk = chunk_of(file);
    if (!chunk)
        return;
    // -1 means every channel is busy (or no audio device): the sound is dropped on purpose.
    Mix_PlayChannel(-1, chunk, 0);
}

}  // namespace GE
