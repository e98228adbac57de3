#pragma once

#include <SDL_ttf.h>

#include <bitset>
#include <memory>
#include <string>
#include <string_view>

namespace GE {

// One open TrueType font at one point size. Throws SDL_runtime_error naming the file when it
// cannot be opened (missing, not a regular file, not a font).
class Font {
public:
    Font(const std::string& file, int size);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    TTF_Font* get() const { return font; }
    const std::string& get_file() const { return file; }
    int get_size() const { return size; }

    // Throws GE_runtime_error naming the file and the first character of `text` (one Latin-1
    // character a byte, as labels draw them) that the font cannot draw visibly: a broken or cut
    // font opens, but shows nothing. Each character is checked once in the life of the font.
    void require_glyphs(std::string_view text) const;

private:
    bool draws(Uint32 code) const;
    bool draws_all(const std::string& utf8) const;
    // Whether the font maps the character to a glyph that measures as something drawn.
    bool has_outline(unsigned char code) const;

    std::string file;
    int size;
    // The font reads its file while it is open: the bytes live as long as it, shared with the
    // other sizes of the same file.
    std::shared_ptr<const std::string> bytes;
    TTF_Font* font;
    // The characters already found drawable: labels share most of their letters.
    mutable std::bitset<256> drawable;
};

}  // namespace GE
