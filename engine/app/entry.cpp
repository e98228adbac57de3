#include "engine/app/entry.hpp"

#include "engine/app/browser_loop.hpp"
#include "engine/app/data_folder.hpp"
#include "engine/app/locales.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/base/catalogue.hpp"
#include "engine/base/errors.hpp"
#include "engine/video/video_driver.hpp"

#include <SDL.h>

#include <cstdlib>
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

// Where the player is shown what went wrong: the message on stderr, then in `dialog` (the
// system's when null).
struct Reporter {
    const char* title;
    Dialog dialog;

    void operator()(const std::string& message) const
    {
        std::cerr << title << ": " << message << '\n';
        (dialog ? dialog : system_dialog)(title, message);
    }
};

// Runs `work` and reports what it throws; false when it threw. A quit during the work is no error.
bool reported(const Reporter& report, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Quit_requested&) {
        return true;
    } catch (const std::exception& error) {
        report(player_message(error));
    } catch (...) {
        report(tr_utf8("unknown error"));
    }
    return false;
}

std::string shown_folder(const std::filesystem::path& folder)
{
    return folder == "." ? trf_utf8("the current folder (%s)", {std::filesystem::current_path().string()})
                         : folder.string();
}

// Everything a run holds, in the order it is made; members go in reverse. The App (its tree, the
// cache's textures, then its renderer) goes before the services it refers to, whose cache holds
// the fonts and chunks; the libraries close last, after every resource of theirs is gone.
struct Process {
    Media_libraries libraries;
    Services services;
    std::shared_ptr<App> app;
};

// Makes the data folder the current one, so every file is opened by its bare name from there.
bool enter_data_folder(const Program& program, const Reporter& report)
{
    const auto candidates = data_folder_candidates(program, executable_folder());
    const auto found = find_data_folder(candidates, program.data_marker);
    std::error_code error;
    if (found)
        std::filesystem::current_path(*found, error);
    if (found && !error)
        return true;
    std::string message = trf_utf8("The game's file %s is missing from every folder it looks in. Reinstalling the "
                                   "game restores it, or set %s to the folder that holds the game's files.",
                                   {program.data_marker, program.data_variable}) +
                          "\n\n" + tr_utf8("Looked in:");
    for (const auto& folder : candidates)
        message += "\n  " + shown_folder(folder);
    report(message);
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
    return trf_utf8("The game's file %s is missing or damaged in %s. Reinstalling the game restores it.",
                    {file.filename().string(), folder.string()}) +
           "\n\n" + error.what();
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

void use_start_language(const Program& program)
{
    const auto found = find_data_folder(data_folder_candidates(program, executable_folder()), program.data_marker);
    const std::filesystem::path folder = found ? *found : std::filesystem::path(".");
    // The first of the system's languages the game has a catalogue for.
    for (const std::string& locale : preferred_locales()) {
        const std::string code = language_part(locale);
        if (code == "en" || std::filesystem::exists(catalogue_file(code, folder))) {
            use_language(code, folder);
            return;
        }
    }
}

int run_program(const Program& program, int argc, const char* const* argv, App_factory make_app, Dialog dialog)
{
    use_start_language(program);
    const Command_line line = parse_command_line(argc, argv);
    switch (line.action) {
    case Command_line::Action::help:
        std::cout << help_text(program, data_folder_candidates(program, executable_folder()));
        return 0;
    case Command_line::Action::version:
        std::cout << program.command << ' ' << program.version << '\n';
        return 0;
    case Command_line::Action::error:
        std::cerr << program.command << ": " << line.error << '\n'
                  << trf_utf8("Try '%s --help'.", {program.command}) << '\n';
        return 2;
    case Command_line::Action::run:
        break;
    }
    if (!enter_data_folder(program, Reporter{program.title.c_str(), dialog}))
        return 1;
    Launch_options launch;
    launch.fullscreen = line.fullscreen;
    return run_application(program.title.c_str(), make_app, launch, dialog);
}

int run_application(const char* title, App_factory make_app, const Launch_options& launch, Dialog dialog)
{
    const Reporter report{title, dialog};
#ifdef __EMSCRIPTEN__
    // The browser cannot be blocked in a loop: the App starts here and then runs one animation
    // frame at a time; the shutdown follows when it stops. This function's frame does not outlive
    // that, so the run lives on the heap, held by the shutdown that ends it.
    auto process = std::make_shared<Process>();
    process->services.launch = launch;
    if (reported(report, [&] {
            process->libraries.start();
            process->app = make_app(process->services);
            process->app->start();
        })) {
        Browser_run run;
        run.app = std::move(process->app);
        run.guarded = [report](const std::function<void()>& work) { return reported(report, work); };
        run.stopped = [process](std::shared_ptr<App>& finished, bool) mutable {
            process->app = std::move(finished);
            process.reset();
        };
        run_in_browser(std::move(run));
    }
    process.reset();
    tell_page_stopped(false);
    return 1;
#else
    bool ok = false;
    {
        Process process;
        process.services.launch = launch;
        ok = reported(report, [&] {
            process.libraries.start();
            process.app = make_app(process.services);
            process.app->run();
        });
    }
    return ok ? 0 : 1;
#endif
}

}  // namespace GE
