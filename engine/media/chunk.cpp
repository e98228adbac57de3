#include "engine/media/chunk.hpp"

#include "engine/app/errors.hpp"

namespace GE {

Chunk::Chunk(const std::string& file) : chunk(Mix_LoadWAV(file.c_str()))
{
    if (!chunk)
        throw_sdl_error("Mix_LoadWAV");
}

Chunk::~Chunk() { Mix_FreeChunk(chunk); }

}  // namespace GE
