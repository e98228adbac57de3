#pragma once

#include <cstdlib>

namespace bench {

// SDL's dummy video and audio drivers and the software renderer: the same renderer on every
// machine, no window on screen, no vertical sync. Must run before SDL starts.
inline void use_headless_drivers()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace bench
