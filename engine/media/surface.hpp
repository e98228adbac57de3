#pragma once

#include "engine/media/pixel_budget.hpp"

#include <SDL.h>

#include <string>

namespace GE {

class Font;

// A picture just made, with its share of a budget (null when it counts against none).
struct Charged_picture {
    SDL_Surface* pixels;
    Pixel_budget::Share share;
};

// One CPU-side picture, freed by its one owner; never holds null.
class Surface {
public:
    // Takes ownership of what the named library call returned; throws SDL_runtime_error on null.
    Surface(SDL_Surface* owned, const char* call);
    Surface(Charged_picture owned, const char* call);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface();

    SDL_Surface* get() const { return surface; }
    // The picture's share of its budget (null when it counts against none); a texture made from
    // the surface holds it on.
    const Pixel_budget::Share& get_share() const { return share; }

protected:
    SDL_Surface* surface;
    Pixel_budget::Share share;
};

// A picture decoded from a PNG file of at most 4096 x 4096 pixels whose chunks are whole and
// right. Throws GE_runtime_error naming the file when it is missing, not a regular file, not a
// PNG, larger, damaged, or (with a budget) would take the budget's pictures past its limit, all
// checked before decoding; SDL_runtime_error naming it when the decoder fails.
class Image_surface : public Surface {
public:
    explicit Image_surface(const std::string& file);
    Image_surface(const std::string& file, Pixel_budget& budget);
};

// One line of text, anti-aliased with per-pixel alpha; each byte is one Latin-1 character.
// Throws SDL_runtime_error when the library cannot render it (an empty text, for one), and
// GE_runtime_error naming the font's file when it would be more than 8192 pixels a side or take
// the rendered texts past `budget` (a resource cache's text budget).
class Text_surface : public Surface {
public:
    Text_surface(const Font& font, const std::string& text, SDL_Color color, Pixel_budget& budget);
};

// The size `text` renders to in `font`, measured without rendering; throws GE_runtime_error
// naming the font's file when it is more than 8192 pixels a side.
SDL_Point measure_text(const Font& font, const std::string& text);

// The surface the named library call returned, checked: throws SDL_runtime_error when it is null.
SDL_Surface* checked_surface(SDL_Surface* result, const char* call);

}  // namespace GE
