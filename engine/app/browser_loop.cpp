#ifdef __EMSCRIPTEN__

#include "engine/app/browser_loop.hpp"

#include "engine/app/browser_page.hpp"

#include <emscripten.h>

#include <cstdlib>

namespace GE {

namespace {

EM_JS(void, page_game_stopped, (int ok), { if (Module.gameStopped) Module.gameStopped(!!ok); });

struct Running {
    Browser_run run;
    Page_fit page_fit;
    Touch_gestures touch;
};

void animation_frame(void* data)
{
    Running& running = *static_cast<Running*>(data);
    bool keep_running = true;
    running.touch.check(SDL_GetTicks());
    // The canvas keeps showing the last frame: a step draws only when events came or a frame was
    // asked for, and never waits (the browser calls again on its next animation frame).
    const bool ok = running.run.guarded([&] {
        running.page_fit.fit(*running.run.app);
        keep_running = running.run.app->step(false);
    });
    if (ok && keep_running)
        return;
    emscripten_cancel_main_loop();
    running.touch.uninstall();
    running.run.stopped(running.run.app, ok);
    running.run = Browser_run{};
    tell_page_stopped(ok);
}

}  // namespace

void tell_page_stopped(bool ok) { page_game_stopped(ok ? 1 : 0); }

void run_in_browser(Browser_run run)
{
    // Outlives this call: the browser calls back into it on every animation frame.
    static Running running;
    running.run = std::move(run);
    take_over_canvas_size();
    running.touch.install();
    // 0 frames per second: the browser's own animation frames; true: this call never returns.
    emscripten_set_main_loop_arg(animation_frame, &running, 0, true);
    std::abort();  // not reached: the line above unwinds to the browser
}

}  // namespace GE

#endif
