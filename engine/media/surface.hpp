#pragma once

#include <SDL.h>

#include <string>

namespace GE {

class Font;

// One CPU-side picture, freed by its one owner; never holds null.
class Surface {
public:
    // Takes ownership of what the named library call returned; throws SDL_runtime_error on null.
    Surface(SDL_Surface* owned, const char* call);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface();

    SDL_Surface* get() const { return surface; }

protected:
    SDL_Surface* surface;
};

// A picture decoded from a PNG file of at most 4096 x 4096 pixels. Throws GE_runtime_error naming
// the file when it is missing, not a regular file, not a PNG or larger, checked before decoding,
// and SDL_runtime_error naming it when the decoder fails.
class Image_surface : public Surface {
public:
    explicit Image_surface(const std::string& file);
};

// One line of text, anti-aliased with per-pixel alpha; each byte is one Latin-1 character.
// Throws SDL_runtime_error when the library cannot render it (an empty text, for one).
class Text_surface : public Surface {
public:
    Text_surface(const Font& font, const std::string& text, SDL_Color color);
};

// The surface the named library call returned, checked: throws SDL_runtime_error when it is null.
SDL_Surface* checked_surface(SDL_Surface* result, const char* call);

}  // namespace GE
