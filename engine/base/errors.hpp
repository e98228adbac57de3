#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace GE {

// The program's own failures: the message, and the data file the failure is about, if any.
class GE_runtime_error : public std::runtime_error {
public:
    explicit GE_runtime_error(const std::string& message, std::string file_ = {})
        : std::runtime_error(message), data_file(std::move(file_))
    {
    }
    // The file as the game opened it (a bare name opens from the data folder); empty when the
    // failure is about no file.
    const std::string& file() const { return data_file; }

private:
    std::string data_file;
};

// A failed call into SDL or one of its companion libraries: "<call>: <SDL_GetError() text>".
class SDL_runtime_error : public GE_runtime_error {
public:
    explicit SDL_runtime_error(const std::string& message, std::string file_ = {})
        : GE_runtime_error(message, std::move(file_))
    {
    }
};

// Raises SDL_runtime_error naming the call that failed, followed by the current SDL_GetError() text.
[[noreturn]] void throw_sdl_error(const char* call);

// Raises SDL_runtime_error naming the file a library could not use, then SDL_GetError()'s text:
// Cannot load the <kind> "<file>": <text>. A player reads it, and the file is what to fix.
[[noreturn]] void throw_file_error(const char* kind, const std::string& file);

}  // namespace GE
