#include "engine/media/font.hpp"

#include "engine/base/errors.hpp"
#include "engine/persistence/regular_file.hpp"

#include <SDL.h>

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace GE {

namespace {

// Far beyond any font with Latin letters; a larger file is not what the game ships.
constexpr std::size_t max_font_bytes = 32u * 1024 * 1024;

// The whole file, read from a regular file only (a FIFO would wait forever); empty on failure,
// with SDL's error text set to say why.
std::string read_font_file(const std::string& file)
{
    std::string why;
    auto bytes = read_whole_file(file, max_font_bytes, why);
    if (!bytes) {
        SDL_SetError("%s", why.c_str());
        return {};
    }
    if (bytes->empty())
        SDL_SetError("the file is empty");
    return std::move(*bytes);
}

TTF_Font* open_font(const std::string& bytes, int size)
{
    if (bytes.empty())
        return nullptr;
    SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return source ? TTF_OpenFontRW(source, 1, size) : nullptr;
}

bool blank_by_design(unsigned char c) { return c == ' ' || c == 0xA0; }

// One Latin-1 character (as labels hold them) in UTF-8.
void append_utf8(std::string& out, unsigned char code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::shared_ptr<Font_file> Font_files::file_of(const std::string& file)
{
    if (auto found = open[file].lock())
        return found;
    std::erase_if(open, [](const auto& entry) { return entry.second.expired(); });
    auto read = std::make_shared<Font_file>(Font_file{read_font_file(file), {}});
    if (!read->bytes.empty())
        open[file] = read;
    return read;
}

std::shared_ptr<const std::string> Font_files::bytes_of(const std::string& file)
{
    auto found = file_of(file);
    return {found, &found->bytes};
}

Font::Font(const std::string& file_, int size_)
    : Font(file_, size_, std::make_shared<Font_file>(Font_file{read_font_file(file_), {}}))
{
}

Font::Font(const std::string& file_, int size_, Font_files& files) : Font(file_, size_, files.file_of(file_)) {}

Font::Font(const std::string& file_, int size_, std::shared_ptr<Font_file> file_data)
    : file(file_), size(size_), data(std::move(file_data)), font(open_font(data->bytes, size_))
{
    if (!font)
        throw_file_error("font", file);
}

Font::~Font()
{
    if (font)
        TTF_CloseFont(font);
}

bool Font::draws(Uint32 code) const
{
    SDL_Surface* const drawn = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
    SDL_FreeSurface(drawn);
    return drawn != nullptr;
}

bool Font::draws_all(const std::string& utf8) const
{
    SDL_Surface* const drawn = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_FreeSurface(drawn);
    return drawn != nullptr;
}

bool Font::has_outline(unsigned char code) const
{
    int min_x = 0;
    int max_x = 0;
    int min_y = 0;
    int max_y = 0;
    int advance = 0;
    if (TTF_GlyphIsProvided32(font, code) == 0 ||
        TTF_GlyphMetrics32(font, code, &min_x, &max_x, &min_y, &max_y, &advance) != 0)
        return false;
    // A cut font still maps every letter, but its outlines are gone: nothing would be drawn.
    return blank_by_design(code) || (max_x > min_x && max_y > min_y);
}

void Font::require_glyphs(std::string_view text) const
{
    // The characters not checked yet, each once, in the order of the text.
    std::string fresh;
    std::bitset<256> seen = data->drawable;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (!seen[code]) {
            seen[code] = true;
            fresh += c;
        }
    }
    if (fresh.empty())
        return;
    // A broken outline measures well and fails when drawn: the fresh characters are drawn, all in
    // one line (each glyph drawn alone costs a text layout of its own); only when that fails is
    // each drawn alone, to name the first that cannot be.
    std::string measured;
    bool all_measured = true;
    for (const char c : fresh) {
        const auto code = static_cast<unsigned char>(c);
        if (!has_outline(code))
            all_measured = false;
        else if (!blank_by_design(code) && code != 0)  // a NUL would end the line early
            append_utf8(measured, code);
    }
    const bool all_drawn = measured.empty() || draws_all(measured);
    for (const char c : fresh) {
        const auto code = static_cast<unsigned char>(c);
        const bool ok = (all_measured || has_outline(code)) &&
                        ((all_drawn && code != 0) || blank_by_design(code) || draws(code));
        if (!ok) {
            char shown[16];
            if (code >= 0x21 && code < 0x7F)
                std::snprintf(shown, sizeof shown, "\"%c\"", c);
            else
                std::snprintf(shown, sizeof shown, "U+%04X", code);
            throw GE_runtime_error("The font \"" + file + "\" cannot draw " + shown + ", which the game shows", file);
        }
        data->drawable[code] = true;
    }
}

}  // namespace GE
