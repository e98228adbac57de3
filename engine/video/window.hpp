#pragma once

#include "engine/video/sdl_handle.hpp"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

namespace GE {

class Resource_cache;

// The interface's one scale factor for a window size: the smaller of width / 800 and height / 600,
// never below 1, so 800 x 600 and smaller windows (down to the 640 x 480 minimum) keep the design size.
float ui_scale(int width, int height);
// A length of the 800 x 600 design at the given scale, rounded to whole pixels.
float scaled(float length, float scale);
// The point size of a text of the 800 x 600 design at the interface scale and the player's text
// size (1 for 100 %): the text grows by the text size, but never past `largest_points` of the design
// (where its screen has no more room), and never shrinks below its own size.
int text_points(int design_points, int largest_points, float scale, float text_scale);

// The program's one window and its current client size; owned by the Display. Move-only.
struct Window {
    // Stores the size first (screens read it from here), then resizes the SDL window.
    void set_size(int new_width, int new_height);
    // ui_scale of the current size.
    float scale() const;
    // Stores the client size SDL really gave the window, which may differ from the one asked for.
    void read_size();
    // Centres the window on the display it is on.
    void centre();
    // Destroys the SDL window when the record goes; empty in a record for layout alone.
    Sdl_handle<SDL_Window, SDL_DestroyWindow> handle;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The window's renderer with the frame's background; owned by the Display. Move-only.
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
    // The interface scale of its window; 1 without one.
    float scale() const;
    // The cache that holds the textures made with this renderer, and the fonts and sounds beside
    // them; set by the Display that owns the renderer.
    Resource_cache& cache() const { return *resources; }

    // Destroys the SDL renderer when the record goes.
    Sdl_handle<SDL_Renderer, SDL_DestroyRenderer> handle;
    Window* window = nullptr;
    Resource_cache* resources = nullptr;
    SDL_Color background{0, 0, 0, 255};
    bool stripes = false;
    // Colours that replace the layouts' own colour of the same id (a palette the player chose),
    // from the next time a layout is built.
    std::map<std::string, SDL_Color> layout_colors;
    // The player's text size on top of the interface scale (1 for 100 %), from the next time a
    // layout is built.
    float text_scale = 1.0f;
};

}  // namespace GE
