#pragma once

#include <SDL.h>

#include <string>

namespace Game {

// The look of a row of letter cells; a plain record copied by value.
struct Glyph_style {
    // Colour of fixed letters.
    SDL_Color letter_color{};
    // Colour of a solved word's letters.
    SDL_Color solved_color{};
    // Colour of the letters in switcher cells; in a prefixed word, the colour of the prefix.
    SDL_Color switcher_color{};
    // Background and click area of a switcher relative to its cell; its w is every cell's width.
    SDL_FRect switcher_box{};
    // Pixels between neighbouring cells.
    int spacing = 0;
    // Image drawn behind each switcher cell.
    std::string switcher_image;
    // Font of the letters, opened by the game at font_size points.
    std::string font_file;
    int font_size = 0;
};

}  // namespace Game
