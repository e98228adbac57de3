#pragma once

#include "engine/persistence/settings.hpp"
#include "engine/video/window.hpp"
#include "engine/video/window_fit.hpp"

#include <SDL.h>

#include <functional>
#include <string>

namespace GE {

class Resource_cache;

// The system calls behind a display, where a test puts its own: one that refuses, or a list of
// display modes other than the machine's.
struct Display_system {
    SDL_Renderer* (*create_renderer)(SDL_Window*, int, Uint32) = SDL_CreateRenderer;
    int (*switch_fullscreen)(SDL_Window*, Uint32) = SDL_SetWindowFullscreen;
    std::function<Display_modes(int display)> modes = display_modes_of;
};

// The program's window and its renderer, and the one policy for their size and mode: the window
// is fitted to the display, and a mode the system refuses is a warning on stderr, the mode that
// works is kept (in the settings too), and a line for the player waits in mode_problem().
// Neither copied nor moved: screens and widgets keep references to its window and renderer.
class Display {
public:
    // Opens the window (size and full screen from the settings, fitted to the display) and its
    // renderer, which draws from `cache`. A window SDL refuses is opened with the default settings
    // instead, with a warning. Throws SDL_runtime_error when no window or no renderer can be made;
    // no window is left then.
    Display(const std::string& title, SDL_Color background, const Settings& display_settings, Resource_cache& cache,
            Display_system system = {});
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Window& window() { return window_; }
    const Window& window() const { return window_; }
    Renderer& renderer() { return renderer_; }
    const Renderer& renderer() const { return renderer_; }
    // True when SDL refused the settings' window and the defaults were used.
    bool opened_with_defaults() const { return defaults; }
    // The calls in use; a test may replace them once the display is open.
    Display_system& system() { return calls; }

    // Applies a chosen size ("1024x768") and mode: the settings keep the choice, the window gets
    // what fits the display and is centred when it grew or left full screen. Throws as Resolution
    // does for a malformed size, before anything changes.
    void apply(Settings& display_settings, const std::string& resolution, bool fullscreen);
    // Switches between full screen and a window (the F11 key). Returns whether the mode changed;
    // the settings follow it.
    bool toggle_fullscreen(Settings& display_settings);
    // Takes in a size the window was given (the player or the window manager resized it). Returns
    // whether the size changed; a windowed size becomes the settings' resolution.
    bool take_resize(Settings& display_settings, int width, int height);
    // The line to tell the player about the latest refused mode change; empty when there is none.
    const std::string& mode_problem() const { return problem; }
    // mode_problem(), emptied: the game tells it once.
    std::string take_mode_problem();

private:
    // Full screen on or off, by the one policy. Leaving full screen maximises the window again
    // when it was maximised before, unless a size was chosen for it (restore_maximised false).
    // Returns whether the window is full screen now.
    bool set_fullscreen(bool on, bool restore_maximised = true);
    // The client size a window asking for `size` gets on `display`.
    SDL_Point fitted(int display, SDL_Point size, bool fullscreen, const Window_frame& frame) const;
    SDL_Window* open_window(const std::string& title, const Settings& display_settings) const;
    void make_renderer();
    void make_room_for_frame();

    Display_system calls;
    // Declared before the renderer, so that the renderer goes first.
    Window window_;
    Renderer renderer_;
    bool defaults = false;
    std::string problem;
    // Whether the window was maximised when it went full screen.
    bool maximised_before_fullscreen = false;
};

}  // namespace GE
