#include "engine/video/display.hpp"

#include "engine/base/catalogue.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/video/video_driver.hpp"

#include <algorithm>
#include <memory>
#include <utility>

namespace GE {

namespace {

// How long a window reduced to the display may wait for its frame at start, and then for the
// window manager to take in its new size.
constexpr Uint32 frame_wait_ms = 500;
constexpr Uint32 settle_ms = 200;

void settle(Uint32 ms)
{
    const Uint64 end = SDL_GetTicks64() + ms;
    while (SDL_GetTicks64() < end) {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
}

SDL_Point asked_size(const Settings& display_settings)
{
    return SDL_Point{display_settings.resolution->width, display_settings.resolution->height};
}

int display_of(SDL_Window* window) { return std::max(0, SDL_GetWindowDisplayIndex(window)); }

bool is_fullscreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

}  // namespace

Display::Display(const std::string& title, SDL_Color background, const Settings& display_settings,
                 Resource_cache& cache, Display_system system)
    : calls(std::move(system))
{
    window_.handle.reset(open_window(title, display_settings));
    if (!window_.handle) {
        // A size the saved settings ask for must not keep the game from starting.
        warn("could not open a window of " + display_settings.resolution->text +
             (display_settings.fullscreen ? " full screen" : "") + " (" + SDL_GetError() + "); using 800x600");
        window_.handle.reset(open_window(title, Settings{}));
        defaults = true;
    }
    if (!window_.handle)
        throw_sdl_error("SDL_CreateWindow");
    // A renderer that cannot be made throws; the window's handle closes it on the way out.
    make_renderer();
    window_.read_size();
    const Settings defaults_record;
    const Settings& opened = defaults ? defaults_record : display_settings;
    const SDL_Point asked = asked_size(opened);
    // A window that got less than it asked for was fitted to the usable area; one that got all of
    // it may fill that area exactly. Either reaches past it once framed.
    if (!opened.fullscreen && (window_.width != asked.x || window_.height != asked.y ||
                               may_reach_past_usable_area(0, SDL_Point{window_.width, window_.height}))) {
        make_room_for_frame();
        window_.read_size();
    }
    renderer_.window = &window_;
    renderer_.resources = &cache;
    renderer_.background = background;
    renderer_.stripes = false;
}

SDL_Point Display::fitted(int display, SDL_Point size, bool fullscreen, const Window_frame& frame) const
{
    if (fullscreen)
        return fitted_fullscreen_size(calls.modes(display), size);
    return fitted_window_size(display, size, false, frame);
}

SDL_Window* Display::open_window(const std::string& title, const Settings& display_settings) const
{
    // A saved size can be larger than this screen: fit it, so no part of the game is off screen.
    const SDL_Point size = fitted(0, asked_size(display_settings), display_settings.fullscreen, Window_frame{});
    // Resizable, so the player (or a tiling window manager) can give the game any size; the
    // screens lay themselves out again for it.
    const Uint32 flags =
        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | (display_settings.fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x, size.y, flags);
}

void Display::make_renderer()
{
    // Machines without an accelerated driver (virtual machines, remote desktops, the dummy video
    // driver) refuse the first request; a renderer that works is better than none.
    const Uint32 attempts[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_PRESENTVSYNC, 0};
    for (const Uint32 flags : attempts) {
        renderer_.handle.reset(calls.create_renderer(window_.handle, -1, flags));
        if (renderer_.handle)
            return;
    }
    throw_sdl_error("SDL_CreateRenderer");
}

// A window that fills the usable area still reaches past it with its frame: make room for the
// frame once the window manager has put one on. Called after the renderer exists, since making
// one may open the window anew.
void Display::make_room_for_frame()
{
    // No window manager frames the windows of a driver that shows nothing.
    if (headless_video())
        return;
    SDL_Window* const handle = window_.handle;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(handle, &w, &h);
    const Window_frame frame = wait_for_frame(handle, frame_wait_ms);
    const SDL_Point framed = fitted(0, SDL_Point{w, h}, false, frame);
    if (framed.x == w && framed.y == h)
        return;
    SDL_SetWindowSize(handle, framed.x, framed.y);
    // Moved once the window manager has taken in the new size; earlier, some take the position
    // for the frame's and push the bottom edge off the display.
    settle(settle_ms);
    const SDL_Point position = centred_position(0, framed, frame);
    SDL_SetWindowPosition(handle, position.x, position.y);
}

void Display::apply(Settings& display_settings, const std::string& resolution, bool fullscreen)
{
    auto chosen = std::make_unique<Resolution>(resolution);
    SDL_Window* const handle = window_.handle;
    const bool was_fullscreen = is_fullscreen(handle);
    const SDL_Point before{window_.width, window_.height};
    display_settings.resolution = std::move(chosen);
    display_settings.fullscreen = fullscreen;
    // The settings keep the player's choice; the window gets what fits the display.
    const SDL_Point size =
        fitted(display_of(handle), asked_size(display_settings), display_settings.fullscreen, frame_of(handle));
    window_.set_size(size.x, size.y);

    SDL_DisplayMode mode{};
    SDL_GetWindowDisplayMode(handle, &mode);
    mode.w = size.x;
    mode.h = size.y;
    SDL_SetWindowDisplayMode(handle, &mode);

    // A mode the system refuses keeps the one that works, in the settings too. The size chosen
    // here wins over a maximised window's.
    display_settings.fullscreen = set_fullscreen(display_settings.fullscreen, false);
    window_.read_size();
    // A window that grew keeps its old corner and would reach off the display.
    if (!display_settings.fullscreen && (was_fullscreen || before.x != window_.width || before.y != window_.height))
        window_.centre();
}

bool Display::toggle_fullscreen(Settings& display_settings)
{
    const bool now = set_fullscreen(!display_settings.fullscreen);
    if (now == display_settings.fullscreen)
        return false;
    display_settings.fullscreen = now;
    return true;
}

bool Display::take_resize(Settings& display_settings, int width, int height)
{
    if (width == window_.width && height == window_.height)
        return false;
    window_.width = width;
    window_.height = height;
    // A full-screen size is the display's, not the player's choice of window.
    if (!display_settings.fullscreen)
        display_settings.resolution =
            std::make_unique<Resolution>(std::to_string(width) + "x" + std::to_string(height));
    return true;
}

std::string Display::take_mode_problem() { return std::exchange(problem, std::string()); }

bool Display::set_fullscreen(bool on, bool restore_maximised)
{
    SDL_Window* const handle = window_.handle;
    const Uint32 before = SDL_GetWindowFlags(handle);
    if (on && (before & SDL_WINDOW_FULLSCREEN) == 0)
        maximised_before_fullscreen = (before & SDL_WINDOW_MAXIMIZED) != 0;
    if (calls.switch_fullscreen(handle, on ? SDL_WINDOW_FULLSCREEN : 0) == 0) {
        // SDL gives back the window's size from before, not its state: a maximised one is
        // maximised again.
        if (!on && maximised_before_fullscreen && restore_maximised)
            SDL_MaximizeWindow(handle);
        if (!on)
            maximised_before_fullscreen = false;
        return on;
    }
    const std::string reason = SDL_GetError();
    const bool now = is_fullscreen(handle);
    warn(std::string("could not ") + (on ? "switch to full screen" : "leave full screen") + " (" + reason +
         "); staying " + (now ? "in full screen" : "in a window"));
    const std::string detail = reason.empty() ? "" : " (" + reason + ")";
    const char* const place = now ? tr("in full screen") : tr("in a window");
    problem = on ? trf("Full screen is not available%s; the game stays %s", {detail, place})
                 : trf("Could not leave full screen%s; the game stays %s", {detail, place});
    return now;
}

}  // namespace GE
