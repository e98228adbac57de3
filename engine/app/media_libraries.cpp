#include "engine/app/media_libraries.hpp"

#include "engine/app/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/sound.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <iostream>

namespace GE {

namespace {

// Sound is not needed to play: without a device (or its decoder) the game goes on silently.
bool open_audio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_Init(MIX_INIT_OGG) == 0 ||
        Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) != 0) {
        std::cerr << "warning: no sound (" << SDL_GetError() << "); playing without it\n";
        return false;
    }
    return true;
}

}  // namespace

void init_media_libraries()
{
    // A click that activates the window is a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw_sdl_error();
    if (IMG_Init(IMG_INIT_PNG) == 0)
        throw_sdl_error();
    if (TTF_Init() != 0)
        throw_sdl_error();
    set_sound_enabled(open_audio());
}

void quit_media_libraries()
{
    resource_cache().clear_fonts();
    resource_cache().clear_textures();
    // Chunks must be freed while the mixer still knows them.
    resource_cache().clear_chunks();
    if (sound_enabled())
        Mix_CloseAudio();
    set_sound_enabled(false);
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace GE
