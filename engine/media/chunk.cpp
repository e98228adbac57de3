#include "engine/media/chunk.hpp"

#include "engine/base/errors.hpp"
#include "engine/persistence/regular_file.hpp"

#include <SDL.h>

namespace GE {

namespace {

// Far beyond any sound effect of the game.
constexpr std::size_t max_sound_bytes = 16u * 1024 * 1024;

// Decodes an OGG file from memory, read from a regular file only (a FIFO would wait forever). The source is
// closed here, not by the mixer, which forgets to on some broken files.
Mix_Chunk* decode(const std::string& file)
{
    std::string why;
    const auto bytes = read_whole_file(file, max_sound_bytes, why);
    if (!bytes) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    // OGG only: the game's sounds are OGG, and the mixer's other decoders leak on broken files.
    if (bytes->compare(0, 4, "OggS") != 0) {
        SDL_SetError("not an OGG file");
        return nullptr;
    }
    SDL_RWops* const source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!source)
        return nullptr;
    Mix_Chunk* const chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    return chunk;
}

}  // namespace

Chunk::Chunk(const std::string& file) : chunk(decode(file))
{
    if (!chunk)
        throw_file_error("sound", file);
}

Chunk::~Chunk() { Mix_FreeChunk(chunk); }

}  // namespace GE
