#include "engine/widgets/checkbox.hpp"

#include "tests/support/media_environment.hpp"
#include "tests/widgets/pictures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Checkbox_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(100, 100);
    SDL_Renderer* handle = app->renderer.handle;

    std::shared_ptr<GE::Checkbox> add_box(SDL_Color color, bool checked)
    {
        auto box = std::make_shared<GE::Checkbox>(&app->renderer, "box", SDL_FRect{10.0f, 10.0f, 20.0f, 20.0f},
                                                  color, checked);
        app->add_child(box);
        return box;
    }
};

// A 20 x 20 box at (10, 10): outlines on rows and columns 10, 11, 28, 29; when checked a tick in
// the 12 x 12 square from 14 to 25, down to the lower left and up to the upper right, its corners
// clear; the two-pixel gap (12, 13, 26, 27) always stays clear.
TEST_F(Checkbox_test, outlines_and_the_inset_tick)
{
    const SDL_Color g = test::green;
    const SDL_Color k = test::black;
    struct Case {
        bool checked;
        std::vector<test::Pixel> pixels;
    };
    const std::vector<Case> cases{
        {true,
         {{10, 10, g}, {29, 10, g}, {10, 29, g}, {29, 29, g}, {11, 11, g}, {28, 28, g}, {20, 11, g}, {11, 20, g},
          {12, 12, k}, {13, 20, k}, {20, 13, k}, {26, 20, k}, {27, 27, k},
          {16, 22, g}, {17, 24, g}, {14, 20, g}, {23, 16, g}, {22, 17, g},
          {14, 14, k}, {25, 25, k}, {14, 25, k}, {20, 15, k}, {22, 24, k},
          {9, 20, k}, {30, 20, k}, {20, 9, k}, {20, 30, k}}},
        {false,
         {{10, 10, g}, {29, 29, g}, {11, 11, g}, {28, 28, g}, {12, 12, k}, {14, 14, k}, {20, 20, k}, {25, 25, k},
          {30, 20, k}}},
    };
    for (const auto& c : cases) {
        const auto box = add_box(g, c.checked);
        EXPECT_EQ(box->checked(), c.checked);
        app->draw_without_present();
        test::expect_pixels(handle, c.pixels, c.checked ? "checked" : "unchecked");
        app->remove_children();
    }
}

TEST_F(Checkbox_test, set_checked_shows_on_the_next_frame)
{
    const auto box = add_box(test::green, false);
    box->set_checked(true);
    EXPECT_TRUE(box->checked());
    app->draw_without_present();
    test::expect_pixels(handle, {{16, 22, test::green}}, "checked later");
    box->set_checked(false);
    app->draw_without_present();
    test::expect_pixels(handle, {{16, 22, test::black}, {10, 10, test::green}}, "unchecked again");
}

TEST_F(Checkbox_test, a_transparent_colour_or_a_hidden_box_shows_nothing)
{
    const SDL_Color transparent{0, 255, 0, 0};
    const auto clear_box = add_box(transparent, true);
    EXPECT_EQ(clear_box->get_color().a, 0);
    app->draw_without_present();
    EXPECT_EQ(test::count_not(handle, SDL_Rect{0, 0, 100, 100}, test::black), 0);
    app->remove_children();

    add_box(test::green, true)->visible = false;
    app->draw_without_present();
    EXPECT_EQ(test::count_not(handle, SDL_Rect{0, 0, 100, 100}, test::black), 0);
}

}  // namespace
