#include "engine/app/errors.hpp"

#include <SDL.h>

namespace GE {

void throw_sdl_error()
{
    throw SDL_runtime_error(SDL_GetError());
}

}  // namespace GE
