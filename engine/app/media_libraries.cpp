#include "engine/app/media_libraries.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/media/sound.hpp"
#include "engine/video/video_driver.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cctype>
#include <csignal>
#include <string>

namespace GE {

namespace {

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)

bool hangup_forwarded = false;

// SDL turns SIGINT and SIGTERM into a quit event, so the game ends through its normal shutdown
// (and saves); raise is safe in a handler.
void forward_hangup(int) { std::raise(SIGTERM); }

// A closed terminal or session sends SIGHUP: it must end the game as SIGTERM does, not kill it
// unsaved. Only where SDL handles SIGTERM, and not when the starter chose for SIGHUP (nohup).
void treat_hangup_as_quit()
{
    struct sigaction term {};
    struct sigaction hangup {};
    if (sigaction(SIGTERM, nullptr, &term) != 0 || sigaction(SIGHUP, nullptr, &hangup) != 0)
        return;
    if (term.sa_handler == SIG_DFL || term.sa_handler == SIG_IGN || hangup.sa_handler != SIG_DFL)
        return;
    struct sigaction forward {};
    forward.sa_handler = forward_hangup;
    sigemptyset(&forward.sa_mask);
    hangup_forwarded = sigaction(SIGHUP, &forward, nullptr) == 0;
}

void restore_hangup()
{
    if (!hangup_forwarded)
        return;
    std::signal(SIGHUP, SIG_DFL);
    hangup_forwarded = false;
}

#else

void treat_hangup_as_quit() {}
void restore_hangup() {}

#endif

std::string lower_case(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Without a display SDL falls back to a driver that shows nothing, and the game would run unseen
// until killed. Those drivers are fine when asked for by name (the tests ask for "dummy").
void require_display()
{
    if (!headless_video())
        return;
    const std::string name = lower_case(SDL_GetCurrentVideoDriver());
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked || lower_case(asked).find(name) == std::string::npos)
        throw GE_runtime_error("no display found");
}

// Sound is not needed to play: without a device (or its decoder) the game goes on silently.
void open_audio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_Init(MIX_INIT_OGG) == 0 ||
        Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) != 0)
        warn(std::string("no sound (") + SDL_GetError() + "); playing without it");
}

}  // namespace

void init_media_libraries()
{
    // A click that activates the window is a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw_sdl_error("SDL_Init");
    treat_hangup_as_quit();
    require_display();
    if (IMG_Init(IMG_INIT_PNG) == 0)
        throw_sdl_error("IMG_Init");
    if (TTF_Init() != 0)
        throw_sdl_error("TTF_Init");
    open_audio();
}

void quit_media_libraries()
{
    if (sound_enabled())
        Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    restore_hangup();
}

}  // namespace GE
