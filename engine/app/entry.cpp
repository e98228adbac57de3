#include "engine/app/entry.hpp"

#include "engine/app/media_libraries.hpp"
#include "engine/media/resource_cache.hpp"

#include <SDL.h>

#include <exception>
#include <iostream>
#include <string>

namespace GE {

namespace {

void report(const char* title, const std::string& message)
{
    std::cerr << title << ": " << message << '\n';
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
}

}  // namespace

int run_application(const char* title, App_factory make_app)
{
    std::shared_ptr<App> app;
    try {
        init_media_libraries();
        app = make_app();
        app->run();
        resource_cache().clear_textures();
        app.reset();
        quit_media_libraries();
        return 0;
    } catch (const std::exception& error) {
        report(title, error.what());
    } catch (...) {
        report(title, "unknown error");
    }
    // Textures first, while the renderer still exists; then the App, then the libraries.
    try {
        resource_cache().clear_textures();
        app.reset();
    } catch (const std::exception& error) {
        std::cerr << title << ": " << error.what() << '\n';
    }
    quit_media_libraries();
    return 1;
}

}  // namespace GE
