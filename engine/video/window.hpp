#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace GE {

// The interface's one scale factor for a window size: the smaller of width / 800 and height / 600,
// never below 1, so 800 x 600 and smaller windows (down to the 640 x 480 minimum) keep the design size.
float ui_scale(int width, int height);
// A length of the 800 x 600 design at the given scale, rounded to whole pixels.
float scaled(float length, float scale);

// The program's one window and its current client size; owned by the App.
struct Window {
    // Stores the size first (screens read it from here), then resizes the SDL window.
    void set_size(int new_width, int new_height);
    // ui_scale of the current size.
    float scale() const;
    // Stores the client size SDL really gave the window, which may differ from the one asked for.
    void read_size();
    // Centres the window on the display it is on.
    void centre();
    // Full screen on or off, one policy for every mode change: when the system refuses, a warning
    // on stderr, the window keeps the mode it has, and a line for the player waits in
    // mode_problem. Leaving full screen maximises the window again when it was maximised before,
    // unless a size was chosen for it (restore_maximised false). Returns whether the window is
    // full screen now.
    bool set_fullscreen(bool on, bool restore_maximised = true);

    SDL_Window* handle = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The line to tell the player about the latest refused mode change; the game takes it.
    std::string mode_problem;
    // Whether the window was maximised when it went full screen.
    bool maximised_before_fullscreen = false;
    // The system's switch between full screen and a window; tests put a refusing one in its place.
    int (*switch_fullscreen)(SDL_Window*, Uint32) = SDL_SetWindowFullscreen;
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
    // The interface scale of its window; 1 without one.
    float scale() const;

    SDL_Renderer* handle = nullptr;
    Window* window = nullptr;
    SDL_Color background{0, 0, 0, 255};
    bool stripes = false;
};

}  // namespace GE
