#include "engine/media/sound.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/media/resource_cache.hpp"

#include <SDL_mixer.h>

#include <algorithm>

namespace GE {

// The mixer counts its opens: the device is there exactly while the count is above zero.
bool sound_enabled() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

Mix_Chunk* Sound_registry::chunk_of(const std::string& file)
{
    if (unplayable.count(file) != 0)
        return nullptr;
    try {
        return cache.get_chunk(file)->get();
    } catch (const GE_runtime_error& error) {
        unplayable.insert(file);
        warn(std::string(error.what()) + "; the game goes on without this sound", file);
        return nullptr;
    }
}

void Sound_registry::register_sound(const char* name, const char* file) { names[name] = file; }

void Sound_registry::set_effects(bool on, int volume_percent)
{
    const int percent = std::clamp(volume_percent, 0, 100);
    effects_heard = on && percent > 0;
    Mix_Volume(-1, MIX_MAX_VOLUME * percent / 100);
}

void Sound_registry::load_registered_sounds()
{
    if (!sound_enabled())
        return;
    for (const auto& [name, file] : names)
        chunk_of(file);
}

void Sound_registry::play_sound(const std::string& name)
{
    // Map nodes never move, so the name can be used in place instead of copied on every click.
    const std::string& file = names[name];
    // Silence is not played: a playing channel keeps the browser's loop awake.
    if (!sound_enabled() || !effects_heard)
        return;
    // A broken or missing sound must not end a running game.
    Mix_Chunk* const chunk = chunk_of(file);
    if (!chunk)
        return;
    // -1 means every channel is busy (or no audio device): the sound is dropped on purpose.
    Mix_PlayChannel(-1, chunk, 0);
}

}  // namespace GE
