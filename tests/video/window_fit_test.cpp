#include "engine/video/window_fit.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// The dummy display: 1024 x 768, one mode, all of it usable.
TEST(Window_fit, a_size_larger_than_the_display_is_fitted_to_it)
{
    struct Case {
        const char* name;
        SDL_Point asked;
        bool full_screen;
        GE::Window_frame frame;
        SDL_Point got;
    };
    const Case cases[] = {
        {"windowed, fits", {800, 600}, false, {}, {800, 600}},
        {"windowed, exactly the usable area", {1024, 768}, false, {}, {1024, 768}},
        {"windowed, too wide and too tall", {1920, 1080}, false, {}, {1024, 768}},
        {"windowed, too wide only", {2000, 500}, false, {}, {1024, 500}},
        {"windowed, far too large", {99999, 99999}, false, {}, {1024, 768}},
        {"windowed, the frame counts", {1024, 768}, false, {20, 1, 1, 1}, {1022, 747}},
        {"full screen, a display mode", {1024, 768}, true, {}, {1024, 768}},
        {"full screen, larger than every mode", {1920, 1080}, true, {}, {1024, 768}},
        {"full screen, smaller but no mode", {800, 600}, true, {}, {1024, 768}},
    };
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    ASSERT_EQ(usable.w, 1024);
    ASSERT_EQ(usable.h, 768);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SDL_Point got = GE::fitted_window_size(0, c.asked, c.full_screen, c.frame);
        EXPECT_EQ(got.x, c.got.x);
        EXPECT_EQ(got.y, c.got.y);
    }
}

TEST(Window_fit, a_display_sdl_does_not_know_leaves_the_size_as_asked)
{
    const SDL_Point got = GE::fitted_window_size(7, SDL_Point{1920, 1080}, false);
    EXPECT_EQ(got.x, 1920);
    EXPECT_EQ(got.y, 1080);
}

TEST(Window_fit, full_screen_without_a_known_desktop_mode_keeps_an_unlisted_size)
{
    const GE::Display_modes unknown{{{1024, 768}}, std::nullopt};
    const SDL_Point unlisted = GE::fitted_fullscreen_size(unknown, SDL_Point{1920, 1080});
    EXPECT_EQ(unlisted.x, 1920);
    EXPECT_EQ(unlisted.y, 1080);
    const SDL_Point listed = GE::fitted_fullscreen_size(unknown, SDL_Point{1024, 768});
    EXPECT_EQ(listed.x, 1024);
    EXPECT_EQ(listed.y, 768);
}

}  // namespace
