#pragma once

#include <SDL_mixer.h>

#include <string>

namespace GE {

// One OGG sound decoded into memory; throws SDL_runtime_error naming the file when it is missing,
// not a regular file, not OGG or cannot be decoded.
class Chunk {
public:
    explicit Chunk(const std::string& file);
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;
    ~Chunk();

    Mix_Chunk* get() const { return chunk; }

private:
    Mix_Chunk* chunk;
};

}  // namespace GE
