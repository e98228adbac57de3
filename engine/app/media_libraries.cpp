#include "engine/app/media_libraries.hpp"

#include "engine/app/errors.hpp"
#include "engine/media/resource_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace GE {

void init_media_libraries()
{
    // A click that activates the window is a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) != 0)
        throw_sdl_error("SDL_Init");
    if (IMG_Init(IMG_INIT_PNG) == 0)
        throw_sdl_error("IMG_Init");
    if (TTF_Init() != 0)
        throw_sdl_error("TTF_Init");
    if (Mix_Init(MIX_INIT_OGG) == 0)
        throw_sdl_error("Mix_Init");
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) != 0)
        throw_sdl_error("Mix_OpenAudio");
}

void quit_media_libraries()
{
    resource_cache().clear_fonts();
    resource_cache().clear_textures();
    // Chunks must be freed while the mixer still knows them.
    resource_cache().clear_chunks();
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace GE
