#include "engine/app/entry.hpp"

#include "engine/app/data_folder.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/persistence/save_folder.hpp"

#include <SDL.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace GE {

namespace {

void report(const char* title, const std::string& message)
{
    std::cerr << title << ": " << message << '\n';
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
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
    int status = 0;
    std::shared_ptr<App> app;
    try {
        init_media_libraries();
        app = make_app();
        app->run();
    } catch (const std::exception& error) {
        report(title, error.what());
        status = 1;
    } catch (...) {
        report(title, "unknown error");
        status = 1;
    }
    // Textures first, while the renderer still exists; then the App, which releases its tree
    // before its renderer; then the libraries.
    resource_cache().clear_textures();
    app.reset();
    quit_media_libraries();
    return status;
}

}  // namespace GE
