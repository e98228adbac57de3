#include "engine/app/app.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/video/video_driver.hpp"

#include <utility>

namespace GE {

namespace {

// SDL_WaitEvent sleeps on the window system's connection. The headless drivers have none, so SDL
// polls them every millisecond, which alone costs 1.5 to 2.5 % of a core; every 10 ms is plenty
// for tests and benchmarks, the only users of those drivers.
constexpr Uint32 headless_poll_ms = 10;
// SDL turns SIGINT, SIGTERM (and so a hang-up) into a quit only when it pumps events, and its X11
// wait does not return for a signal: wake up now and then so that a quit request gets in.
constexpr int signal_check_ms = 250;

}  // namespace

App::App(const std::string& title, SDL_Color background, const Settings& display_settings, Resource_cache& cache,
         Display_system system)
    : display(title, background, display_settings, cache, std::move(system)),
      window(display.window()),
      renderer(display.renderer()),
      headless(headless_video())
{
}

App::~App()
{
    remove_children();
    renderer.cache().clear_textures();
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
        if (!first_frame_drawn) {
            first_frame_drawn = true;
            if (keep_running)
                after_first_frame();
        }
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
