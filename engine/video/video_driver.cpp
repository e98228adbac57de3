#include "engine/video/video_driver.hpp"

#include <SDL.h>

namespace GE {

bool headless_video()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

}  // namespace GE
