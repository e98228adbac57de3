#include "engine/media/sound.hpp"

#include "engine/media/resource_cache.hpp"

#include <SDL_mixer.h>

namespace GE {

namespace {

std::map<std::string, std::string>& registry()
{
    static std::map<std::string, std::string> names;
    return names;
}

bool& enabled_flag()
{
    static bool enabled = false;
    return enabled;
}

}  // namespace

void set_sound_enabled(bool enabled) { enabled_flag() = enabled; }
bool sound_enabled() { return enabled_flag(); }

void register_sound(const char* name, const char* file) { registry()[name] = file; }

const std::map<std::string, std::string>& sound_registry() { return registry(); }

void play_sound(const std::string& name)
{
    // Map nodes never move, so the name can be used in place instead of copied on every click.
    const std::string& file = registry()[name];
    if (!enabled_flag())
        return;
    const auto& chunk = resource_cache().get_chunk(file);
    // -1 means every channel is busy (or no audio device): the sound is dropped on purpose.
    Mix_PlayChannel(-1, chunk->get(), 0);
}

void play_click() { play_sound("click"); }
void play_switch() { play_sound("switch"); }
void play_completed() { play_sound("completed"); }
void play_game_over() { play_sound("game_over"); }

}  // namespace GE
