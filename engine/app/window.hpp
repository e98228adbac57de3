#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace GE {

// The program's one window and its current client size; owned by the App.
struct Window {
    // Stores the size first (screens read it from here), then resizes the SDL window.
    void set_size(int new_width, int new_height);
    // Stores the client size SDL really gave the window, which may differ from the one asked for.
    void read_size();
    // Centres the window on the display it is on.
    void centre();
    // Shows the image file as the window's icon (title bar, task bar, window switcher). The game
    // can do without one: an image that cannot be read is a warning on stderr, nothing more.
    void set_icon(const std::string& file) const;

    SDL_Window* handle = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The window's renderer with the frame's background; owned by the App.
struct Renderer {
    // Begins a frame: background, alpha blending on, and the stripes when they are switched on.
    void clear() const;
    // Sets the draw colour; throws SDL_runtime_error when SDL refuses.
    void set_draw_color(SDL_Color color) const;
    // Fills the rectangle with the colour; an opaque colour is written without blending (the same
    // pixels, much cheaper on the software renderer). Leaves the draw colour set and blending on.
    void fill_rect(const SDL_FRect& rect, SDL_Color color) const;
    // Nested one-pixel outlines, each one pixel further in; sets the colour even for thickness <= 0.
    void draw_frame(const SDL_FRect& rect, SDL_Color color, int thickness) const;

    SDL_Renderer* handle = nullptr;
    Window* window = nullptr;
    SDL_Color background{0, 0, 0, 255};
    bool stripes = false;
};

}  // namespace GE
