#pragma once

#include <stdexcept>
#include <string>

namespace GE {

// The program's own failures; the message is the whole payload.
class GE_runtime_error : public std::runtime_error {
public:
    explicit GE_runtime_error(const std::string& message) : std::runtime_error(message) {}
};

// A failed call into SDL or one of its companion libraries: "<call>: <SDL_GetError() text>".
class SDL_runtime_error : public GE_runtime_error {
public:
    explicit SDL_runtime_error(const std::string& message) : GE_runtime_error(message) {}
};

// Raises SDL_runtime_error naming the call that failed, followed by the current SDL_GetError() text.
[[noreturn]] void throw_sdl_error(const char* call);

// Raises SDL_runtime_error naming the file a library could not use, then SDL_GetError()'s text:
// Can not load the <kind> "<file>": <text>. A player reads it, and the file is what to fix.
[[noreturn]] void throw_file_error(const char* kind, const std::string& file);

}  // namespace GE
