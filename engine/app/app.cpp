#include "engine/app/app.hpp"

#include "engine/app/media_libraries.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/video/window_fit.hpp"


namespace GE {

namespace {


SDL_Renderer* create_renderer(SDL_Window* window)
{
    // Machines without an accelerated driver (virtual machines, remote desktops, the dummy video
    // driver) refuse the first request; a renderer that works is better than none.
    const Uint32 attempts[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                               SDL_RENDERER_PRESENTVSYNC, 0};
    for (const Uint32 flags : attempts)
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags))
            return renderer;
    throw_sdl_error("SDL_CreateRenderer");
}

// SDL_WaitEvent sleeps on the window system's connection. The headless drivers have none, so SDL
// polls them every millisecond, which alone costs 1.5 to 2.5 % of a core; every 10 ms is plenty
// for tests and benchmarks, the only users of those drivers.
constexpr Uint32 headless_poll_ms = 10;
// SDL turns SIGINT, SIGTERM (and so a hang-up) into a quit only when it pumps events, and its X11
// wait does not return for a signal: wake up now and then so that a quit request gets in.
constexpr int signal_check_ms = 250;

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

SDL_Window* create_window(const std::string& title, const Settings& display_settings)
{
    // A saved size can be larger than this screen: fit it, so no part of the game is off screen.
    const SDL_Point size = fitted_window_size(0, asked_size(display_settings), display_settings.fullscreen);
    // Resizable, so the player (or a tiling window manager) can give the game any size; the
    // screens lay themselves out again for it.
    const Uint32 flags =
        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | (display_settings.fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x, size.y, flags);
}

// A window that fills the usable area still reaches past it with its frame: make room for the
// frame once the window manager has put one on. Called after the renderer exists, since making
// one may open the window anew.
void make_room_for_frame(SDL_Window* window)
{
    // No window manager frames the windows of a driver that shows nothing.
    if (headless_video())
        return;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const Window_frame frame = wait_for_frame(window, frame_wait_ms);
    const SDL_Point framed = fitted_window_size(0, SDL_Point{w, h}, false, frame);
    if (framed.x == w && framed.y == h)
        return;
    SDL_SetWindowSize(window, framed.x, framed.y);
    // Moved once the window manager has taken in the new size; earlier, some take the position
    // for the frame's and push the bottom edge off the display.
    settle(settle_ms);
    const SDL_Point position = centred_position(0, framed, frame);
    SDL_SetWindowPosition(window, position.x, position.y);
}

}  // namespace

App::App(const std::string& title, SDL_Color background, const Settings& display_settings)
{
    window.handle = create_window(title, display_settings);
    if (!window.handle) {
        // A size the saved settings ask for must not keep the game from starting.
        warn("could not open a window of " + display_settings.resolution->text +
             (display_settings.fullscreen ? " full screen" : "") + " (" + SDL_GetError() + "); using 800x600");
        window.handle = create_window(title, Settings{});
        opened_with_defaults = true;
    }
    if (!window.handle)
        throw_sdl_error("SDL_CreateWindow");
    try {
        renderer.handle = create_renderer(window.handle);
    } catch (...) {
        SDL_DestroyWindow(window.handle);
        throw;
    }
    window.read_size();
    const Settings defaults;
    const Settings& opened = opened_with_defaults ? defaults : display_settings;
    const SDL_Point asked = asked_size(opened);
    // A window that got less than it asked for was fitted to the usable area; one that got all of
    // it may fill that area exactly. Either reaches past it once framed.
    if (!opened.fullscreen && (window.width != asked.x || window.height != asked.y ||
                               may_reach_past_usable_area(0, SDL_Point{window.width, window.height}))) {
        make_room_for_frame(window.handle);
        window.read_size();
    }
    renderer.window = &window;
    renderer.background = background;
    renderer.stripes = false;
    headless = headless_video();
}

App::~App()
{
    remove_children();
    SDL_DestroyRenderer(renderer.handle);
    SDL_DestroyWindow(window.handle);
}

void App::draw() {}

bool App::handle_event(const SDL_Event&) { return false; }

void App::run()
{
    start();
    request_frame();
    while (true) {
        const Uint64 frame_start = SDL_GetPerformanceCounter();
        if (!step(true))
            return;
        pace_frame(frame_start);
    }
}

bool App::step(bool may_wait)
{
    const bool keep_running = take_events(may_wait && !frame_due);
    if (frame_due || !keep_running) {
        // Cleared before drawing, so that the frame itself can ask for the next one.
        frame_due = false;
        draw();
    }
    return keep_running;
}

bool App::take_events(bool wait)
{
    bool keep_running = true;
    SDL_Event event;
    if (wait) {
        wait_for_event(event);
        keep_running = take_event(event);
    }
    while (SDL_PollEvent(&event))
        keep_running = take_event(event) && keep_running;
    return keep_running;
}

void App::wait_for_event(SDL_Event& event) const
{
    if (!headless) {
        while (SDL_WaitEventTimeout(&event, signal_check_ms) == 0) {
        }
        return;
    }
    while (!SDL_PollEvent(&event))
        SDL_Delay(headless_poll_ms);
}

bool App::take_event(const SDL_Event& event)
{
    // Any event may change what the screen shows (a click, a window shown again or resized), but
    // a pointer that only moves changes nothing by itself: the App asks for a frame when the
    // motion changes a look (request_frame), so sweeping the mouse over a still screen is free.
    if (event.type != SDL_MOUSEMOTION)
        frame_due = true;
    if (event.type == SDL_QUIT)
        return false;
    return handle_event(event);
}

void App::pace_frame(Uint64 frame_start)
{
    // Vsync normally paces the frames. Where presenting does not wait (software rendering, many
    // virtual machines, Xvfb) a stream of events or requested frames would draw as fast as the core
    // allows, so the rest of the display's refresh period is slept away instead.
    SDL_DisplayMode mode{};
    const int refresh_hz = SDL_GetWindowDisplayMode(window.handle, &mode) == 0 && mode.refresh_rate > 0
                               ? mode.refresh_rate
                               : 60;
    const double period_ms = 1000.0 / refresh_hz;
    const double elapsed_ms = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) * 1000.0 /
                              static_cast<double>(SDL_GetPerformanceFrequency());
    // A present that waited for the display took most of the period; leave those frames alone.
    if (elapsed_ms < period_ms * 0.75)
        SDL_Delay(static_cast<Uint32>(period_ms - elapsed_ms));
}

void App::render_frame()
{
    renderer.clear();
    Display_object_container::draw(0.0f, 0.0f);
    SDL_RenderPresent(renderer.handle);
}

}  // namespace GE
