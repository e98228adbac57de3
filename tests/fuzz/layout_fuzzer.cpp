// Feeds arbitrary bytes as a layout file to the loader of a screen inside a real App (dummy video
// driver, software renderer), then draws what was built. The loader's own errors are expected;
// anything else that escapes, and every sanitizer report, is a finding.

#include "engine/app/app.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/ui/ui.hpp"
#include "tests/fuzz/fuzz_support.hpp"

#include <pugixml.hpp>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A screen that loads the file it is given, as the real screens do from their init().
class Fuzz_screen : public GE::UI {
public:
    using GE::UI::UI;
    void load(const std::string& file) { GE::load_layout(loader, *this, file); }
    // Drops the widgets and the parsed document, so nothing of one input reaches the next.
    void clear()
    {
        remove_children();
        loader.document.reset();
    }
};

struct Harness {
    // Made before the App, which draws from it.
    GE::Resource_cache cache;
    std::shared_ptr<GE::App> app;
    std::shared_ptr<Fuzz_screen> screen;
    std::filesystem::path layout;
};

Harness* harness = nullptr;

void shut_down()
{
    // The screen's textures go before the renderer that made them, the renderer before SDL.
    harness->screen.reset();
    harness->cache.clear_textures();
    harness->app.reset();
    harness->cache.clear_fonts();
    harness->cache.clear_chunks();
    GE::quit_media_libraries();
}

// With TU_FUZZ_VERBOSE set, says what became of each input: handy when replaying one file.
void report(const char* outcome, std::size_t children)
{
    static const bool verbose = std::getenv("TU_FUZZ_VERBOSE") != nullptr;
    if (verbose)
        std::fprintf(stderr, "layout: %s (%zu widgets at the top)\n", outcome, children);
}

void draw_once(Harness& h)
{
    h.app->renderer.clear();
    h.screen->draw(0.0f, 0.0f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Layouts name fonts and images by bare names, found in the run folder as in the game.
    fuzz::make_paths_absolute(argc, argv);
    if (chdir(TU_RUN_DIR) != 0)
        fuzz::fail(std::string("cannot enter the run folder ") + TU_RUN_DIR);
    try {
        GE::init_media_libraries();
        harness = new Harness;
        harness->app = std::make_shared<GE::App>("Tarnavel Umbrane fuzz", SDL_Color{0, 0, 0, 255}, GE::Settings{},
                                                 harness->cache);
        harness->screen = std::make_shared<Fuzz_screen>(&harness->app->renderer, &harness->app->window);
        harness->app->add_child(harness->screen);
    } catch (const std::exception& e) {
        fuzz::fail(std::string("cannot start the media libraries: ") + e.what());
    }
    harness->layout = fuzz::make_scratch_folder("layout") / "layout.xml";
    std::atexit(shut_down);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Harness& h = *harness;
    // -1 keeps the input out of the corpus, so mutations do not start from it.
    fuzz::write_bytes(h.layout, data, size);
    try {
        h.screen->load(h.layout.string());
        draw_once(h);
        report("built", h.screen->get_children().size());
    } catch (const GE::GE_runtime_error& e) {
        // Malformed layouts, unknown names and missing media are all reported this way.
        report(e.what(), h.screen->get_children().size());
    }
    h.screen->clear();
    // Fonts are cached per point size: a run would otherwise keep one open font for every size
    // the fuzzer has tried.
    h.cache.clear_fonts();
    h.cache.clear_textures();
    return 0;
}
