#pragma once

namespace GE {

// Starts SDL (audio, video), SDL_image (PNG), SDL_ttf and SDL_mixer (OGG) and opens the audio
// device. The first failing step throws SDL_runtime_error; earlier steps stay open. When SDL finds
// no display and falls back to its offscreen or dummy driver without SDL_VIDEODRIVER naming it,
// throws GE_runtime_error "no display found". SIGHUP then ends the game as SIGINT and SIGTERM do:
// with a quit event.
void init_media_libraries();
// Empties the font and texture caches, then closes the mixer, SDL_ttf, SDL_image and SDL.
void quit_media_libraries();

}  // namespace GE
