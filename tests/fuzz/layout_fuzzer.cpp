// Feeds arbitrary bytes as a layout file to the loader of a screen inside a real App (dummy video
// driver, software renderer), then draws what was built. The loader's own errors are expected;
// anything else that escapes, and every sanitizer report, is a finding.

#include "engine/app/app.hpp"
#include "engine/app/errors.hpp"
#include "engine/app/media_libraries.hpp"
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
    std::shared_ptr<GE::App> app;
    std::shared_ptr<Fuzz_screen> screen;
    std::filesystem::path layout;
};

Harness* harness = nullptr;

// HARNESS GUARD, not engine behaviour. Some layouts make a single input take gigabytes or
// minutes, and the fuzzer keeps finding them again, which ends every run with the same report:
// - a font of thousands of points: the label's text is rendered into a surface of that size;
// - a sprite or button thousands of pixels wider or taller than the window: SDL's software
//   renderer scales it into a temporary surface of its full size when it crosses the window edge;
// - stack panels nested a few dozen deep: a container's size asks its first child twice, so the
//   time doubles with every level.
// All are filed as findings with regression tests (tests/ui/fuzz_regression_test.cpp); the guard
// only lets the fuzzer look past them. Remove a line once its finding is fixed.
constexpr int guard_font_size = 200;
constexpr float guard_extent = 10000.0f;
constexpr int guard_depth = 12;

int depth_of(pugi::xml_node node)
{
    int depth = 0;
    for (pugi::xml_node above = node.parent(); above; above = above.parent())
        ++depth;
    return depth;
}

bool beyond_guard(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document document;
    if (!document.load_buffer(data, size, pugi::parse_default, pugi::encoding_auto))
        return false;
    for (const pugi::xpath_node& found : document.select_nodes("//*")) {
        const pugi::xml_node node = found.node();
        if (std::strcmp(node.name(), "font") == 0 && node.attribute("size").as_int(0) > guard_font_size)
            return true;
        for (const char* attribute : {"width", "height"}) {
            const float value = node.attribute(attribute).as_float(0.0f);
            if (std::isfinite(value) && std::fabs(value) > guard_extent)
                return true;
        }
        if (depth_of(node) > guard_depth)
            return true;
    }
    return false;
}

void shut_down()
{
    // The screen's textures go before the renderer that made them, the renderer before SDL.
    harness->screen.reset();
    GE::resource_cache().clear_textures();
    harness->app.reset();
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
        // Built before the exit handler is registered, so it is destroyed after the handler ran.
        GE::resource_cache();
        harness = new Harness;
        harness->app = std::make_shared<GE::App>("Tarnavel Umbrane fuzz", SDL_Color{0, 0, 0, 255}, GE::Settings{});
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
    if (beyond_guard(data, size)) {
        report("skipped by the harness guard", 0);
        return -1;
    }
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
    GE::resource_cache().clear_fonts();
    GE::resource_cache().clear_textures();
    return 0;
}
