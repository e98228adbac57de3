#include "engine/app/app.hpp"

#include "engine/app/errors.hpp"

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

}  // namespace

App::App(const std::string& title, SDL_Color background, const Settings& display_settings)
{
    const int w = display_settings.resolution->width;
    const int h = display_settings.resolution->height;
    const Uint32 flags = display_settings.fullscreen ? SDL_WINDOW_FULLSCREEN | SDL_WINDOW_SHOWN : SDL_WINDOW_SHOWN;
    window.handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, flags);
    window.width = w;
    window.height = h;
    if (!window.handle)
        throw_sdl_error("SDL_CreateWindow");
    try {
        renderer.handle = create_renderer(window.handle);
    } catch (...) {
        SDL_DestroyWindow(window.handle);
        throw;
    }
    renderer.window = &window;
    renderer.background = background;
    renderer.stripes = false;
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
    while (true) {
        const Uint64 frame_start = SDL_GetPerformanceCounter();
        const Event_batch batch = handle_pending_events();
        draw();
        if (batch.stop)
            return;
        pace_frame(frame_start);
    }
}

App::Event_batch App::handle_pending_events()
{
    Event_batch batch;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        batch.any = true;
        if (event.type == SDL_QUIT || !handle_event(event))
            batch.stop = true;
    }
    return batch;
}

void App::pace_frame(Uint64 frame_start)
{
    // Vsync normally paces the loop. Where presenting does not wait (software rendering, many
    // virtual machines, Xvfb) the loop would spin a core at 100 % on a still menu, so the rest of
    // the display's refresh period is slept away instead.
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
