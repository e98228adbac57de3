#pragma once

#ifdef __EMSCRIPTEN__

#include "engine/app/app.hpp"

#include <functional>
#include <memory>

namespace GE {

// What the page keeps of the game between animation frames.
struct Browser_run {
    std::shared_ptr<App> app;
    // Runs one piece of work and reports what it throws; false when it threw.
    std::function<bool(const std::function<void()>&)> guarded;
    // Called once, when the App stops (ok) or a frame threw (not ok): the shutdown, which releases it.
    std::function<void(std::shared_ptr<App>& app, bool ok)> stopped;
};

// Tells the page that the game has stopped: it shows "thanks for playing" (ok) or the last error.
void tell_page_stopped(bool ok);

// Hands the started App to the browser: on an animation frame the window follows the page's
// size, its pending events are handled (touch made into clicks), and a frame is drawn only when
// there were any (or none was drawn yet). When no frame is due the loop sleeps, asking for no
// animation frame, until the page hears an input, resize, focus or visibility event, so a still
// page costs nothing. Once it stops, the page is told through Module.gameStopped(ok). Does not
// return: the browser owns the loop from here on.
[[noreturn]] void run_in_browser(Browser_run run);

}  // namespace GE

#endif
