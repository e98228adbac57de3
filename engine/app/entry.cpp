#include "engine/app/entry.hpp"

#include "engine/app/browser_loop.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/media/resource_cache.hpp"

#include <SDL.h>

#include <exception>
#include <functional>
#include <iostream>
#include <string>

namespace GE {

namespace {

void report(const char* title, const std::string& message)
{
    std::cerr << title << ": " << message << '\n';
#ifndef __EMSCRIPTEN__
    // In the browser the page itself shows the error, without a blocking alert().
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
#endif
}

// Runs `work` and reports what it throws; false when it threw.
bool reported(const char* title, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        report(title, error.what());
    } catch (...) {
        report(title, "unknown error");
    }
    return false;
}

// Textures first, while the renderer still exists; then the App, which releases its tree before its
// renderer; then the libraries.
int shut_down(std::shared_ptr<App>& app, bool ok)
{
    resource_cache().clear_textures();
    app.reset();
    quit_media_libraries();
    return ok ? 0 : 1;
}

}  // namespace

int run_application(const char* title, App_factory make_app)
{
    std::shared_ptr<App> app;
#ifdef __EMSCRIPTEN__
    // The browser cannot be blocked in a loop: the App starts here and then runs one animation
    // frame at a time; the shutdown follows when it stops.
    if (reported(title, [&] {
            init_media_libraries();
            app = make_app();
            app->start();
        })) {
        Browser_run run;
        run.app = std::move(app);
        run.guarded = [title](const std::function<void()>& work) { return reported(title, work); };
        run.stopped = [](std::shared_ptr<App>& finished, bool ok) { shut_down(finished, ok); };
        run_in_browser(std::move(run));
    }
    const int status = shut_down(app, false);
    tell_page_stopped(false);
    return status;
#else
    const bool ok = reported(title, [&] {
        init_media_libraries();
        app = make_app();
        app->run();
    });
    return shut_down(app, ok);
#endif
}

}  // namespace GE
