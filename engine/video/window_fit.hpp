#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace GE {

// What the window manager adds around the client area, in pixels; zeros when SDL cannot tell.
struct Window_frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The frame SDL reports for a window (none before the window manager has framed it).
Window_frame frame_of(SDL_Window* window);

// Waits up to timeout_ms for the window manager to frame a new window; no frame (zeros) when none
// comes. Events arriving meanwhile stay queued.
Window_frame wait_for_frame(SDL_Window* window, Uint32 timeout_ms);

// The sizes of a display's full-screen modes and of its desktop mode, as SDL lists them or as a
// test gives them.
struct Display_modes {
    std::vector<SDL_Point> sizes;
    // Unknown when SDL cannot tell.
    std::optional<SDL_Point> desktop;
};

// What SDL lists for the display; no sizes and no desktop mode for a display it does not know.
Display_modes display_modes_of(int display);

// The client size a full-screen window asking for `size` gets: the size itself when it is one of
// the modes, else the desktop mode's; the size itself when the desktop mode is unknown.
SDL_Point fitted_fullscreen_size(const Display_modes& modes, SDL_Point size);

// The client size a window asking for `size` gets on `display`: windowed, at most the display's
// usable area less the frame; full screen, the size itself when it is one of the display's modes,
// else the desktop mode. The size asked for when SDL cannot tell about the display.
SDL_Point fitted_window_size(int display, SDL_Point size, bool fullscreen, const Window_frame& frame = {});

// Whether a window of this client size may reach past the display's usable area once a window
// manager frames it: it comes within a frame's breadth of the area in either direction.
bool may_reach_past_usable_area(int display, SDL_Point size);

// Where a window's client area goes so that the window with its frame sits in the middle of the
// display's usable area (the frame's top-left kept on it); the display's origin when SDL cannot tell.
SDL_Point centred_position(int display, SDL_Point size, const Window_frame& frame);

}  // namespace GE
