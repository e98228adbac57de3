#include "tests/fuzz/media_harness.hpp"

#include "engine/app/media_libraries.hpp"
#include "engine/media/resource_cache.hpp"
#include "tests/fuzz/fuzz_support.hpp"

#include <cstdlib>
#include <exception>

namespace fuzz {

namespace {

Media_harness* harness = nullptr;

void shut_down()
{
    // Textures before the renderer that made them, the renderer and the fonts before SDL.
    harness->cache.clear_textures();
    harness->app.reset();
    harness->cache.clear_fonts();
    harness->cache.clear_chunks();
    GE::quit_media_libraries();
}

}  // namespace

Media_harness& start_media_harness(const std::string& purpose, const std::string& file_name)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        GE::init_media_libraries();
        harness = new Media_harness;
        harness->app = std::make_shared<GE::App>("Tarnavel Umbrane fuzz", SDL_Color{0, 0, 0, 255}, GE::Settings{},
                                                 harness->cache);
    } catch (const std::exception& e) {
        fail(std::string("cannot start the media libraries: ") + e.what());
    }
    harness->input = make_scratch_folder(purpose) / file_name;
    std::atexit(shut_down);
    return *harness;
}

}  // namespace fuzz
