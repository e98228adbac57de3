#include "engine/app/entry.hpp"

#include "engine/app/browser_loop.hpp"
#include "engine/app/data_folder.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/video/video_driver.hpp"

#include <SDL.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <sstream>
#include <iostream>
#include <string>
#include <system_error>

namespace GE {

namespace {

void system_dialog(const char* title, const std::string& message)
{
#ifndef __EMSCRIPTEN__
    // Characters on a line of the dialog: some 600 pixels of the system's dialog font.
    constexpr std::size_t dialog_width = 72;
    // In the browser the page itself shows the error, without a blocking alert().
    const bool started_here = SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && !headless_video())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, wrapped(message, dialog_width).c_str(), nullptr);
    if (started_here)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
#else
    (void)title;
    (void)message;
#endif
}

Dialog& dialog()
{
    static Dialog shown = system_dialog;
    return shown;
}

void report(const char* title, const std::string& message)
{
    std::cerr << title << ": " << message << '\n';
    dialog()(title, message);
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
        report(title, player_message(error));
    } catch (...) {
        report(title, "unknown error");
    }
    return false;
}

std::string shown_folder(const std::filesystem::path& folder)
{
    return folder == "." ? "the current folder (" + std::filesystem::current_path().string() + ")" : folder.string();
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
    std::string message = "The game's file " + program.data_marker +
                          " is missing from every folder it looks in. Reinstalling the game restores it, or set " +
                          program.data_variable + " to the folder that holds the game's files.\n\nLooked in:";
    for (const auto& folder : candidates)
        message += "\n  " + shown_folder(folder);
    report(program.title.c_str(), message);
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

std::string player_message(const std::exception& error)
{
    const auto* const data_error = dynamic_cast<const GE_runtime_error*>(&error);
    if (!data_error || data_error->file().empty())
        return error.what();
    const std::filesystem::path file(data_error->file());
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(file, ignored).parent_path();
    return "The game's file " + file.filename().string() + " is missing or damaged in " + folder.string() +
           ". Reinstalling the game restores it.\n\n" + error.what();
}

std::string wrapped(const std::string& message, std::size_t width)
{
    std::string result;
    std::size_t line_start = 0;
    std::istringstream lines(message);
    std::string line;
    bool first_line = true;
    while (std::getline(lines, line)) {
        if (!first_line)
            result += '\n';
        first_line = false;
        line_start = result.size();
        std::istringstream words(line);
        std::string word;
        // Indentation is kept: it shows a list.
        result += line.substr(0, line.find_first_not_of(' '));
        bool first_word = true;
        while (words >> word) {
            if (!first_word && result.size() - line_start + 1 + word.size() > width) {
                result += '\n';
                line_start = result.size();
            } else if (!first_word) {
                result += ' ';
            }
            result += word;
            first_word = false;
        }
    }
    return result;
}

void set_dialog(Dialog shown) { dialog() = shown ? shown : system_dialog; }

int run_program(const Program& program, int argc, const char* const* argv, App_factory make_app)
{
    const Command_line line = parse_command_line(argc, argv);
    switch (line.action) {
    case Command_line::Action::help:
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
    Launch_options launch;
    launch.fullscreen = line.fullscreen;
    return run_application(program.title.c_str(), make_app, launch);
}

int run_application(const char* title, App_factory make_app, const Launch_options& launch)
{
#ifdef __EMSCRIPTEN__
    // The browser cannot be blocked in a loop: the App starts here and then runs one animation
    // frame at a time; the shutdown follows when it stops. This function's frame does not outlive
    // that, so the services live on the heap, held by the shutdown that ends their use.
    const auto services = std::make_shared<Services>();
    services->launch = launch;
    std::shared_ptr<App> app;
    if (reported(title, [&] {
            init_media_libraries();
            app = make_app(*services);
            app->start();
        })) {
        Browser_run run;
        run.app = std::move(app);
        run.guarded = [title](const std::function<void()>& work) { return reported(title, work); };
        run.stopped = [services](std::shared_ptr<App>& finished, bool ok) { shut_down(finished, ok); };
        run_in_browser(std::move(run));
    }
    const int status = shut_down(app, false);
    tell_page_stopped(false);
    return status;
#else
    Services services;
    services.launch = launch;
    std::shared_ptr<App> app;
    const bool ok = reported(title, [&] {
        init_media_libraries();
        app = make_app(services);
        app->run();
    });
    return shut_down(app, ok);
#endif
}

}  // namespace GE
