#pragma once

#include <SDL_ttf.h>

#include <string>

namespace GE {

// One open TrueType font at one point size; throws SDL_runtime_error when it cannot be opened.
class Font {
public:
    Font(const std::string& file, int size);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    TTF_Font* get() const { return font; }

private:
    TTF_Font* font;
};

}  // namespace GE
