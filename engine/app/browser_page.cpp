#ifdef __EMSCRIPTEN__

#include "engine/app/browser_page.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace GE {

namespace {

// Whether the canvas fills the page (the stylesheet's "fills-page") or shows at its own size, as
// it must while a full screen waits for the player's next click.
EM_JS(void, canvas_fills_page, (int fills), { Module.canvas.classList.toggle('fills-page', !!fills); });

// The canvas's CSS box, as the page's stylesheet lays it out, in device pixels.
EM_JS(void, page_size_in_device_pixels, (int* width, int* height), {
    var box = Module.canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    HEAP32[width >> 2] = Math.round(box.width * ratio);
    HEAP32[height >> 2] = Math.round(box.height * ratio);
});

bool from_touch(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return event.button.which == SDL_TOUCH_MOUSEID;
    default:
        return false;
    }
}

// The window for a page of width x height device pixels: the page's size, or, for a page smaller
// than the game's minimum window, one as many times larger in both directions as it takes, so the
// browser shows the whole game scaled down without distorting it.
SDL_Point window_for_page(SDL_Window* window, int width, int height)
{
    int minimum_width = 0;
    int minimum_height = 0;
    SDL_GetWindowMinimumSize(window, &minimum_width, &minimum_height);
    const double grow = std::max({1.0, static_cast<double>(minimum_width) / width,
                                  static_cast<double>(minimum_height) / height});
    return SDL_Point{static_cast<int>(std::ceil(width * grow)), static_cast<int>(std::ceil(height * grow))};
}

}  // namespace

void take_over_canvas_size()
{
    // Page_fit sizes the canvas from now on. The stylesheet stretches it only once Page_fit adds
    // "fills-page": had SDL seen it stretched when it made the window, it would have taken the
    // page's CSS size for the window's, in full screen too.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 0, nullptr);
}

void Page_fit::fit(App& app)
{
    if ((SDL_GetWindowFlags(app.window.handle) & SDL_WINDOW_FULLSCREEN) != 0) {
        canvas_fills_page(0);
        asked_width = asked_height = 0;  // back from full screen, the page size is asked for again
        return;
    }
    canvas_fills_page(1);
    int width = 0;
    int height = 0;
    page_size_in_device_pixels(&width, &height);
    // A hidden canvas (the page after Exit) has no size to follow.
    if (width <= 0 || height <= 0 || (width == asked_width && height == asked_height))
        return;
    asked_width = width;
    asked_height = height;
    const SDL_Point size = window_for_page(app.window.handle, width, height);
    SDL_SetWindowSize(app.window.handle, size.x, size.y);
}

void Touch_gestures::install() { SDL_SetEventFilter(&Touch_gestures::filter, this); }

void Touch_gestures::uninstall() { SDL_SetEventFilter(nullptr, nullptr); }

int SDLCALL Touch_gestures::filter(void* self, SDL_Event* event)
{
    return static_cast<Touch_gestures*>(self)->take(*event) ? 1 : 0;
}

bool Touch_gestures::take(SDL_Event& event)
{
    if (replaying || !from_touch(event))
        return true;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // Held back until it is known which button it is.
        finger_down = true;
        held_long = false;
        press = event;
        return false;
    }
    if (!finger_down)
        return true;
    finger_down = false;
    lifted = true;
    if (held_long) {
        // A long press is meant: never the second half of a double click, which the game may drop.
        event.button.button = SDL_BUTTON_RIGHT;
        event.button.clicks = 1;
        return true;
    }
    replay(press);  // a tap: its press goes first, then this release
    return true;
}

void Touch_gestures::replay(SDL_Event event)
{
    replaying = true;
    SDL_PushEvent(&event);
    replaying = false;
}

void Touch_gestures::check(Uint32 now_ms)
{
    if (finger_down && !held_long && now_ms - press.button.timestamp >= long_press_ms) {
        held_long = true;
        press.button.button = SDL_BUTTON_RIGHT;
        press.button.clicks = 1;
        replay(press);
    }
    if (lifted) {
        // No pointer stays over the page when the finger is gone: nothing should stay lit.
        lifted = false;
        SDL_Event leave{};
        leave.type = SDL_WINDOWEVENT;
        leave.window.event = SDL_WINDOWEVENT_LEAVE;
        replay(leave);
    }
}

}  // namespace GE

#endif
