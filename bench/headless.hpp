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

// The drivers the benchmark gives a child it starts (a virtual X server's with SDL's default
// renderer, say), else the headless ones, as for a run by hand.
inline void use_given_or_headless_drivers()
{
    if (!std::getenv("SDL_VIDEODRIVER"))
        use_headless_drivers();
}

}  // namespace bench
