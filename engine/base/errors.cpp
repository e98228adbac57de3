#include "engine/base/errors.hpp"

#include <SDL.h>

namespace GE {

void throw_sdl_error(const char* call)
{
    throw SDL_runtime_error(std::string(call) + ": " + SDL_GetError());
}

void throw_file_error(const char* kind, const std::string& file)
{
    throw SDL_runtime_error(std::string("Cannot load the ") + kind + " \"" + file + "\": " + SDL_GetError(), file);
}

}  // namespace GE
