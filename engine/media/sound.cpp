#include "engine/media/sound.hpp"

#include "engine/media/resource_cache.hpp"

#include <SDL_mixer.h>

#include <map>

namespace GE {

namespace {

std::map<std::string, std::string>& registry()
{
    static std::map<std::string, std::string> names;
    return names;
}

}  // namespace

void register_sound(const char* name, const char* file) { registry()[name] = file; }

void play_sound(const std::string& name)
{
    // Map nodes never move, so the name can be used in place instead of copied on every click.
    const std::string& file = registry()[name];
    const auto& chunk = resource_cache().get_chunk(file);
    // -1 means every channel is busy (or no audio device): the sound is dropped on purpose.
    Mix_PlayChannel(-1, chunk->get(), 0);
}

}  // namespace GE
