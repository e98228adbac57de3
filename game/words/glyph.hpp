#pragma once

#include <SDL.h>

namespace Game {

// One letter cell of a word: a fixed letter or a switcher. The word places every cell each
// frame (set_position, then draw) and reads the letters to compare the word.
class Glyph {
public:
    Glyph() = default;
    Glyph(const Glyph&) = delete;
    Glyph& operator=(const Glyph&) = delete;
    virtual ~Glyph() = default;

    // The letter the cell shows now, a code point.
    virtual char32_t letter() const = 0;
    // The cell's rectangle; callers rely only on its width and height.
    virtual SDL_FRect bounds() const = 0;
    // Places the cell's top-left corner, in window pixels.
    virtual void set_position(float x, float y) = 0;
    // Draws the cell where it was last placed.
    virtual void draw() = 0;
};

}  // namespace Game
