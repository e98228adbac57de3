#include "engine/app/window_fit.hpp"

#include <algorithm>

namespace GE {

namespace {

bool is_display_mode(int display, SDL_Point size)
{
    const int modes = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < modes; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w == size.x && mode.h == size.y)
            return true;
    }
    return false;
}

}  // namespace

Window_frame frame_of(SDL_Window* window)
{
    Window_frame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return Window_frame{};
    return frame;
}

SDL_Point fitted_window_size(int display, SDL_Point size, bool fullscreen, const Window_frame& frame)
{
    if (fullscreen) {
        // SDL would pick the nearest mode, or none above the largest; the desktop mode always fits.
        SDL_DisplayMode desktop{};
        if (is_display_mode(display, size) || SDL_GetDesktopDisplayMode(display, &desktop) != 0)
            return size;
        return SDL_Point{desktop.w, desktop.h};
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return size;
    // Never below one pixel, whatever frame a window manager reports.
    const int most_w = std::max(1, usable.w - frame.left - frame.right);
    const int most_h = std::max(1, usable.h - frame.top - frame.bottom);
    return SDL_Point{std::min(size.x, most_w), std::min(size.y, most_h)};
}

}  // namespace GE
