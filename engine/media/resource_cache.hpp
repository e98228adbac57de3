#pragma once

#include "engine/media/chunk.hpp"
#include "engine/media/font.hpp"
#include "engine/media/texture.hpp"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace GE {

struct Renderer;

// One texture per image file, one font per (file, size), one chunk per sound file, for the run.
// Keys are the names exactly as given: two spellings of one path are two entries.
class Resource_cache {
public:
    // Loads on first request; a failure throws SDL_runtime_error and caches nothing. A cached
    // texture keeps the renderer it was made with. The reference lives until the matching clear_*
    // call: copy the pointer to keep the resource beyond that.
    const std::shared_ptr<Texture>& get_texture(const Renderer& renderer, const std::string& file);
    const std::shared_ptr<Font>& get_font(const std::string& file, int size);
    const std::shared_ptr<Chunk>& get_chunk(const std::string& file);

    // Drop the cache's references; what others still hold lives on until they let go.
    void clear_textures();
    void clear_fonts();
    void clear_chunks();

private:
    std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, std::shared_ptr<Chunk>> chunks;
};

// The process's one cache, built on first use.
Resource_cache& resource_cache();

}  // namespace GE
