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
