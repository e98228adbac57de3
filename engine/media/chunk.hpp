#pragma once

#include <SDL_mixer.h>

#include <string>

namespace GE {

// One sound decoded into memory; throws SDL_runtime_error naming the file when it cannot be decoded.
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
