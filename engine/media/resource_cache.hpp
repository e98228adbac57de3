#pragma once

#include "engine/media/chunk.hpp"
#include "engine/media/font.hpp"
#include "engine/media/pixel_budget.hpp"
#include "engine/media/texture.hpp"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace GE {

struct Renderer;

// One texture per image file, one font per (file, size), one chunk per sound file, for the run.
// Keys are the names exactly as given: two spellings of one path are two entries. Owned by the
// run's services (a test makes its own); its textures must go before their renderer.
class Resource_cache {
public:
    // Far beyond what the game's pictures and texts take at any window size.
    static constexpr std::size_t image_budget_bytes = 64u * 1024 * 1024;
    static constexpr std::size_t text_budget_bytes = 64u * 1024 * 1024;
    static constexpr std::size_t max_open_fonts = 32;

    // Loads on first request; a failure throws SDL_runtime_error and caches nothing. A cached
    // texture keeps the renderer it was made with. The reference lives until the matching clear_*
    // call (for a font, until the next get_font): copy the pointer to keep the resource beyond that.
    // An image counts against the image budget while its texture lives: the one that would take
    // the images past it is refused by name (GE_runtime_error) before it is decoded.
    const std::shared_ptr<Texture>& get_texture(const Renderer& renderer, const std::string& file);
    // At most max_open_fonts fonts (file and size) are open: at the limit, cached fonts that no one
    // else holds are closed first; when all are in use the new one is refused naming the file and
    // the size (GE_runtime_error).
    const std::shared_ptr<Font>& get_font(const std::string& file, int size);
    const std::shared_ptr<Chunk>& get_chunk(const std::string& file);

    // Drop the cache's references; what others still hold lives on until they let go.
    void clear_textures();
    void clear_fonts();
    void clear_chunks();

    Pixel_budget& image_budget() { return images; }
    // Rendered texts (labels, the answer line) count against it while their textures live.
    Pixel_budget& text_budget() { return texts; }

private:
    Font_files font_files;
    std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, std::shared_ptr<Chunk>> chunks;
    Pixel_budget images{image_budget_bytes};
    Pixel_budget texts{text_budget_bytes};
};

}  // namespace GE
