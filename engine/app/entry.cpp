#include "engine/app/entry.hpp"

#include "engine/app/browser_loop.hpp"
#include "engine/app/data_folder.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/persistence/save_folder.hpp"

#include <SDL.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>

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

// Runs `work` and reports what it throws; false when it threw. A quit during the work is no error.
bool reported(const char* title, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Quit_requested&) {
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

// Makes the data folder the current one, so every file is opened by its bare name from there.
bool enter_data_folder(const Program& program)
{
    const auto candidates = data_folder_candidates(program, executable_folder());
    const auto found = find_data_folder(candidates, program.data_marker);
    std::error_code error;
    if (found)
        std::filesystem::current_path(*found, error);
    if (found && !error)
        return true;
    std::cerr << program.command << ": the game's data (" << program.data_marker << ") is in none of:";
    for (const auto& folder : candidates)
        std::cerr << ' ' << (folder == "." ? std::string("the current folder") : folder.string());
    std::cerr << "\nSet " << program.data_variable << " to the folder that holds it.\n";
    return false;
}

}  // namespace

void stop_if_quit_requested()
{
#ifndef __EMSCRIPTEN__
    if (SDL_QuitRequested())
        throw Quit_requested{};
#endif
}

int run_program(const Program& program, int argc, const char* const* argv, App_factory make_app)
{
    const Command_line line = parse_command_line(argc, argv);
    switch (line.action) {
    case Command_line::Action::help:
        set_save_folder(program.title);
        std::cout << help_text(program, data_folder_candidates(program, executable_folder()));
        return 0;
    case Command_line::Action::version:
        std::cout << program.command << ' ' << program.version << '\n';
        return 0;
    case Command_line::Action::error:
        std::cerr << program.command << ": " << line.error << "\nTry '" << program.command << " --help'.\n";
        return 2;
    case Command_line::Action::run:
        break;
    }
    if (!enter_data_folder(program))
        return 1;
    launch_options().fullscreen = line.fullscreen;
    return run_application(program.title.c_str(), make_app);
}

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
