#include "engine/media/resource_cache.hpp"

#include "engine/base/errors.hpp"
#include "engine/media/surface.hpp"

namespace GE {

const std::shared_ptr<Texture>& Resource_cache::get_texture(const Renderer& renderer, const std::string& file)
{
    if (const auto found = textures.find(file); found != textures.end())
        return found->second;
    const Image_surface surface(file, images);
    auto texture = std::make_shared<Texture>(renderer, surface);
    return textures[file] = std::move(texture);
}

const std::shared_ptr<Font>& Resource_cache::get_font(const std::string& file, int size)
{
    auto key = std::make_pair(file, size);
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    // Each open font holds its file and its glyphs: a layout of hundreds of sizes took hundreds of MB.
    if (fonts.size() >= max_open_fonts)
        std::erase_if(fonts, [](const auto& entry) { return entry.second.use_count() == 1; });
    if (fonts.size() >= max_open_fonts)
        throw GE_runtime_error("Cannot load the font \"" + file + "\" at size " + std::to_string(size) +
                               ": more than " + std::to_string(max_open_fonts) +
                               " fonts and sizes would be open at once");
    auto font = std::make_shared<Font>(file, size, font_files);
    return fonts[std::move(key)] = std::move(font);
}

const std::shared_ptr<Chunk>& Resource_cache::get_chunk(const std::string& file)
{
    if (const auto found = chunks.find(file); found != chunks.end())
        return found->second;
    auto chunk = std::make_shared<Chunk>(file);
    return chunks[file] = std::move(chunk);
}

void Resource_cache::clear_textures() { textures.clear(); }
void Resource_cache::clear_fonts() { fonts.clear(); }
void Resource_cache::clear_chunks() { chunks.clear(); }

}  // namespace GE
