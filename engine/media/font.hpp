#pragma once

#include <SDL_ttf.h>

#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace GE {

// A font file as all its open sizes share it: its bytes, and the characters found drawable in it
// (an outline is the file's, whatever the size: checking each size again cost a text layout per
// size at start-up).
struct Font_file {
    std::string bytes;
    std::bitset<256> drawable;
};

// The font files, each shared by all the open sizes of its file (the layouts open one file at a
// dozen sizes, and each copy was a few hundred KB) for as long as any of them is open.
class Font_files {
public:
    // The file, read from a regular file only (a FIFO would wait forever); its bytes empty, with
    // SDL's error text saying why, when it cannot be read.
    std::shared_ptr<Font_file> file_of(const std::string& file);
    // The file's bytes alone, shared as file_of shares them.
    std::shared_ptr<const std::string> bytes_of(const std::string& file);

private:
    std::map<std::string, std::weak_ptr<Font_file>> open;
};

// One open TrueType font at one point size. Throws SDL_runtime_error naming the file when it
// cannot be opened (missing, not a regular file, not a font).
class Font {
public:
    // Reads the file for this font alone.
    Font(const std::string& file, int size);
    // Shares the file (its bytes, its checked characters) with the other fonts opened through
    // `files`.
    Font(const std::string& file, int size, Font_files& files);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    TTF_Font* get() const { return font; }
    const std::string& get_file() const { return file; }
    int get_size() const { return size; }

    // Throws GE_runtime_error naming the file and the first character of `text` (one Latin-1
    // character a byte, as labels draw them) that the font cannot draw visibly: a broken or cut
    // font opens, but shows nothing. Each character is checked once per file, at the size of the
    // first font that asks.
    void require_glyphs(std::string_view text) const;

private:
    Font(const std::string& file, int size, std::shared_ptr<Font_file> file_data);
    bool draws(Uint32 code) const;
    bool draws_all(const std::string& utf8) const;
    // Whether the font maps the character to a glyph that measures as something drawn.
    bool has_outline(unsigned char code) const;

    std::string file;
    int size;
    // The font reads its file while it is open: the bytes live as long as it, shared with the
    // other sizes of the same file, as are the characters already found drawable (labels share
    // most of their letters).
    std::shared_ptr<Font_file> data;
    TTF_Font* font;
};

}  // namespace GE
