#pragma once

namespace GE {

// Starts SDL (video), SDL_image (PNG) and SDL_ttf; the first failing step throws
// SDL_runtime_error, earlier steps stay open. When SDL finds no display and falls back to its
// offscreen or dummy driver without SDL_VIDEODRIVER naming it, throws GE_runtime_error "no display
// found". SIGHUP then ends the game as SIGINT and SIGTERM do: with a quit event. Then SDL's audio,
// SDL_mixer (OGG) and the audio device: when one of them fails, one warning goes to stderr and
// sound stays off (sound_enabled).
void init_media_libraries();
// Closes the mixer, SDL_ttf, SDL_image and SDL; every cache of their resources must be gone first.
void quit_media_libraries();

// The media libraries of one run: start() opens them as init_media_libraries does; they close when
// this goes, whether the start got far or not, as quit_media_libraries closes them.
class Media_libraries {
public:
    Media_libraries() = default;
    Media_libraries(const Media_libraries&) = delete;
    Media_libraries& operator=(const Media_libraries&) = delete;
    ~Media_libraries() { quit_media_libraries(); }

    void start() { init_media_libraries(); }
};

}  // namespace GE
