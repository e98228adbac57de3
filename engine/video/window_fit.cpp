#include "engine/video/window_fit.hpp"

#include <algorithm>

namespace GE {

Display_modes display_modes_of(int display)
{
    Display_modes modes;
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0)
            modes.sizes.push_back(SDL_Point{mode.w, mode.h});
    }
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(display, &desktop) == 0)
        modes.desktop = SDL_Point{desktop.w, desktop.h};
    return modes;
}

SDL_Point fitted_fullscreen_size(const Display_modes& modes, SDL_Point size)
{
    // SDL would pick the nearest mode, or none above the largest; the desktop mode always fits.
    for (const SDL_Point& mode : modes.sizes)
        if (mode.x == size.x && mode.y == size.y)
            return size;
    return modes.desktop.value_or(size);
}

Window_frame frame_of(SDL_Window* window)
{
    Window_frame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return Window_frame{};
    return frame;
}

Window_frame wait_for_frame(SDL_Window* window, Uint32 timeout_ms)
{
    const Uint64 end = SDL_GetTicks64() + timeout_ms;
    while (true) {
        const Window_frame frame = frame_of(window);
        if (frame.top != 0 || frame.left != 0 || frame.bottom != 0 || frame.right != 0 || SDL_GetTicks64() >= end)
            return frame;
        SDL_PumpEvents();
        SDL_Delay(5);
    }
}

SDL_Point fitted_window_size(int display, SDL_Point size, bool fullscreen, const Window_frame& frame)
{
    if (fullscreen)
        return fitted_fullscreen_size(display_modes_of(display), size);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return size;
    // Never below one pixel, whatever frame a window manager reports.
    const int most_w = std::max(1, usable.w - frame.left - frame.right);
    const int most_h = std::max(1, usable.h - frame.top - frame.bottom);
    return SDL_Point{std::min(size.x, most_w), std::min(size.y, most_h)};
}

bool may_reach_past_usable_area(int display, SDL_Point size)
{
    // Wider than any window manager's frame: title bars are some 20 to 40 pixels tall.
    constexpr int frame_breadth = 64;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return false;
    return size.x > usable.w - frame_breadth || size.y > usable.h - frame_breadth;
}

SDL_Point centred_position(int display, SDL_Point size, const Window_frame& frame)
{
    // SDL's own centring ignores the frame and puts the title bar above the display.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return SDL_Point{frame.left, frame.top};
    const int outer_w = size.x + frame.left + frame.right;
    const int outer_h = size.y + frame.top + frame.bottom;
    return SDL_Point{usable.x + std::max(0, (usable.w - outer_w) / 2) + frame.left,
                     usable.y + std::max(0, (usable.h - outer_h) / 2) + frame.top};
}

}  // namespace GE
