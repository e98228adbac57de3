#include "engine/app/errors.hpp"

#include <SDL.h>

namespace GE {

void throw_sdl_error(const char* call)
{
    throw SDL_runtime_error(std::string(call) + ": " + SDL_GetError());
}

}  // namespace GE
