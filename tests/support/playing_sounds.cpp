#include "tests/support/playing_sounds.hpp"

#include <SDL.h>

namespace test {

namespace {

// The mixer's device is not named by this SDL_mixer, so every open device is paused or resumed.
void pause_audio_devices(int pause_on)
{
    for (SDL_AudioDeviceID id = 1; id < 16; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            SDL_PauseAudioDevice(id, pause_on);
}

}  // namespace

Paused_audio::Paused_audio()
{
    Mix_HaltChannel(-1);
    pause_audio_devices(1);
}

Paused_audio::~Paused_audio()
{
    Mix_HaltChannel(-1);
    pause_audio_devices(0);
}

std::vector<Mix_Chunk*> playing_chunks()
{
    std::vector<Mix_Chunk*> chunks;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel))
            chunks.push_back(Mix_GetChunk(channel));
    return chunks;
}

}  // namespace test
