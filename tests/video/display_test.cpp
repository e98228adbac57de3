#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/video/display.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The window the refusing renderer maker was handed, by id: a destroyed window's id finds nothing.
Uint32 offered_window = 0;

SDL_Renderer* refuse_renderer(SDL_Window* window, int, Uint32)
{
    offered_window = SDL_GetWindowID(window);
    SDL_SetError("no renderer for this window");
    return nullptr;
}

TEST(Display, a_renderer_that_cannot_be_made_leaves_no_window_behind)
{
    offered_window = 0;
    GE::Display_system system;
    system.create_renderer = refuse_renderer;
    try {
        GE::Resource_cache cache;
        const GE::Display display("refused", SDL_Color{0, 0, 0, 255}, GE::Settings{}, cache, system);
        ADD_FAILURE() << "the display opened without a renderer";
    } catch (const GE::SDL_runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "SDL_CreateRenderer: no renderer for this window");
    }
    ASSERT_NE(offered_window, 0u) << "no window was made";
    EXPECT_EQ(SDL_GetWindowFromID(offered_window), nullptr) << "the window outlived the failed display";
}

// The client size the window had when it was switched to full screen; the switch itself is
// pretended, since the dummy driver knows one mode only.
SDL_Point size_at_switch{0, 0};

int pretend_full_screen(SDL_Window* window, Uint32)
{
    SDL_GetWindowSize(window, &size_at_switch.x, &size_at_switch.y);
    return 0;
}

TEST(Display, full_screen_fits_to_a_listed_mode_that_is_not_the_desktop_mode)
{
    struct Case {
        const char* name;
        const char* asked;
        SDL_Point got;
    };
    // The desktop mode comes first, as SDL lists it; 1024 x 768 is the dummy display's own.
    const Case cases[] = {
        {"a listed mode below the desktop", "800x600", {800, 600}},
        {"another listed mode", "1280x720", {1280, 720}},
        {"no listed mode", "900x700", {1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GE::Display_system system;
        system.modes = [](int) {
            return GE::Display_modes{{{1920, 1080}, {1280, 720}, {800, 600}}, SDL_Point{1920, 1080}};
        };
        GE::Resource_cache cache;
        GE::Display display("modes", SDL_Color{0, 0, 0, 255}, GE::Settings{}, cache, system);
        display.system().switch_fullscreen = pretend_full_screen;
        size_at_switch = SDL_Point{0, 0};
        GE::Settings settings;
        display.apply(settings, c.asked, true);
        EXPECT_EQ(size_at_switch.x, c.got.x);
        EXPECT_EQ(size_at_switch.y, c.got.y);
        // The settings keep the size asked for, whatever the display gave.
        EXPECT_EQ(settings.resolution->text, c.asked);
        EXPECT_TRUE(settings.fullscreen);
    }
}

}  // namespace
