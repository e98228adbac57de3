#pragma once

#include <SDL_mixer.h>

#include <vector>

namespace test {

// Halts every channel and pauses the audio devices while it lives, so a sound that starts stays
// on its channel until the object goes (then everything is halted and resumed).
class Paused_audio {
public:
    Paused_audio();
    ~Paused_audio();
    Paused_audio(const Paused_audio&) = delete;
    Paused_audio& operator=(const Paused_audio&) = delete;
};

// The chunks now assigned to busy channels, in channel order.
std::vector<Mix_Chunk*> playing_chunks();

}  // namespace test
