#include "engine/widgets/drop_down_list.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/widgets/sprite.hpp"
#include "tests/support/display_probes.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/widgets/pictures.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const SDL_Color fill{0, 0, 80, 255};

// A 200 x 30 list at (100, 50) with thickness 2 and text offsets 6, 2, as the layouts make it,
// holding three 10 x 10 items in red, green and blue.
struct Drop_down_list_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(400, 300);
    SDL_Renderer* handle = app->renderer.handle;
    std::shared_ptr<GE::Drop_down_list> list = make_list(test::white, fill);

    void TearDown() override { GE::resource_cache().clear_textures(); }

    std::shared_ptr<GE::Drop_down_list> make_list(SDL_Color frame, SDL_Color fill_color, int items = 3)
    {
        auto made = std::make_shared<GE::Drop_down_list>(&app->renderer, "list", SDL_FRect{100, 50, 200, 30},
                                                         frame, fill_color, 0, 2, 6, 2);
        const SDL_Color colours[] = {test::red, test::green, test::blue};
        for (int i = 0; i < items; ++i)
            made->items.push_back(GE::make_sprite(test::solid_texture(app->renderer, 10, 10, colours[i % 3]),
                                                  SDL_FRect{0, 0, 10, 10}));
        return made;
    }
    void show(const std::shared_ptr<GE::Drop_down_list>& shown)
    {
        app->remove_children();
        app->add_child(shown);
        app->draw_without_present();
    }
};

TEST_F(Drop_down_list_test, the_open_column_starts_height_minus_thickness_below_each_box)
{
    ASSERT_TRUE(list->click(150.0f, 60.0f));
    show(list);
    const SDL_Color w = test::white;
    const SDL_Color k = test::black;
    // Column x = 250: the closed box's top lines, its unfilled inside, then boxes at 78, 106, 134
    // whose frame lines are shared with their neighbours.
    test::expect_pixels(handle,
                        {{250, 49, k}, {250, 50, w}, {250, 51, w}, {250, 52, k}, {250, 77, k},
                         {250, 78, w}, {250, 79, w}, {250, 80, fill}, {250, 105, fill},
                         {250, 106, w}, {250, 107, w}, {250, 108, fill}, {250, 133, fill},
                         {250, 134, w}, {250, 135, w}, {250, 136, fill}, {250, 161, fill},
                         {250, 162, w}, {250, 163, w}, {250, 164, k}},
                        "open column, vertically");
    test::expect_pixels(handle,
                        {{99, 90, k}, {100, 90, w}, {101, 90, w}, {102, 90, fill}, {297, 90, fill},
                         {298, 90, w}, {299, 90, w}, {300, 90, k}, {300, 150, k}},
                        "open column, horizontally");
    // Each item text_offset pixels inside its box; the selected one also in the closed box.
    test::expect_pixels(handle,
                        {{106, 52, test::red}, {115, 61, test::red}, {116, 52, k},
                         {106, 80, test::red}, {115, 89, test::red}, {116, 80, fill},
                         {106, 108, test::green}, {115, 117, test::green},
                         {106, 136, test::blue}, {115, 145, test::blue}, {106, 146, fill}},
                        "items");
}

TEST_F(Drop_down_list_test, the_arrow_sits_width_minus_26_across_and_10_down)
{
    struct Case {
        float x;
        float y;
    };
    for (const Case c : {Case{100, 50}, Case{20, 120}}) {
        // Moved the way layouts and stack panels move it.
        list->set_x(c.x);
        list->set_y(c.y);
        show(list);
        const int ax = static_cast<int>(c.x) + 174;
        const int ay = static_cast<int>(c.y) + 10;
        const std::string context = "list at " + std::to_string(c.x) + ", " + std::to_string(c.y);
        EXPECT_GT(test::count_not(handle, SDL_Rect{ax, ay, 16, 9}, test::black), 0) << context;
        // Nothing around the arrow's rectangle inside the box.
        EXPECT_EQ(test::count_not(handle, SDL_Rect{ax - 1, ay - 1, 18, 1}, test::black), 0) << context;
        EXPECT_EQ(test::count_not(handle, SDL_Rect{ax - 1, ay + 9, 18, 1}, test::black), 0) << context;
        EXPECT_EQ(test::count_not(handle, SDL_Rect{ax - 1, ay, 1, 9}, test::black), 0) << context;
        EXPECT_EQ(test::count_not(handle, SDL_Rect{ax + 16, ay, 1, 9}, test::black), 0) << context;
    }
}

TEST_F(Drop_down_list_test, an_arrow_is_in_place_before_the_list_is_moved)
{
    show(list);
    EXPECT_GT(test::count_not(handle, SDL_Rect{274, 60, 16, 9}, test::black), 0);
}

TEST_F(Drop_down_list_test, clicks_open_select_and_close)
{
    struct Click {
        float x;
        float y;
        bool consumed;
    };
    struct Case {
        std::string name;
        std::vector<Click> clicks;
        bool opened_after;
        int selected_after;
    };
    // The list starts closed with item 1 selected.
    const std::vector<Case> cases{
        {"a click outside a closed list is not its own", {{50, 60, false}, {150, 100, false}}, false, 1},
        {"the closed box opens", {{100, 50, true}}, true, 1},
        {"the right edge is outside", {{300, 60, false}}, false, 1},
        {"107 lies in two boxes: the upper wins", {{150, 60, true}, {150, 107, true}}, false, 0},
        {"108 is the second box", {{150, 60, true}, {150, 108, true}}, false, 1},
        {"the last row of the last box", {{150, 60, true}, {299.9f, 163.9f, true}}, false, 2},
        {"below the column closes", {{150, 60, true}, {150, 164, false}}, false, 1},
        {"beside the column closes", {{150, 60, true}, {300, 90, false}}, false, 1},
        {"the closed box again closes", {{150, 60, true}, {150, 60, false}}, false, 1},
        {"closed again, then a box is a click outside", {{150, 60, true}, {150, 60, false}, {150, 90, false}},
         false, 1},
    };
    for (const auto& c : cases) {
        const auto fresh = make_list(test::white, fill);
        fresh->selected = 1;
        app->remove_children();
        app->add_child(fresh);
        for (std::size_t i = 0; i < c.clicks.size(); ++i)
            EXPECT_EQ(fresh->click(c.clicks[i].x, c.clicks[i].y), c.clicks[i].consumed) << c.name << ", click " << i;
        EXPECT_EQ(fresh->selected, c.selected_after) << c.name;
        // A click on the closed box opens a closed list and closes an open one.
        EXPECT_EQ(fresh->click(150, 60), !c.opened_after) << c.name;
    }
}

// An aligned list is drawn where it is clicked: right-aligned 20 pixels in from the edge of a
// 400-wide screen, its box, its item and its open column start at x = 180.
TEST_F(Drop_down_list_test, an_aligned_list_draws_its_boxes_where_clicks_find_them)
{
    const auto screen = std::make_shared<test::Sized_container>(400.0f, 300.0f);
    screen->add_child(list);
    list->horizontal_align = GE::Horizontal_align::right;
    list->set_x(-20.0f);
    ASSERT_TRUE(list->click(190.0f, 60.0f)) << "the closed box starts at x = 180";
    app->add_child(screen);
    app->draw_without_present();
    const SDL_Color w = test::white;
    test::expect_pixels(handle,
                        {{179, 60, test::black}, {180, 60, w}, {181, 60, w}, {379, 60, w}, {380, 60, test::black},
                         {186, 52, test::red}, {186, 80, test::red}, {180, 90, w}, {250, 90, fill}},
                        "right-aligned list");
    EXPECT_TRUE(list->click(190.0f, 110.0f));
    EXPECT_EQ(list->selected, 1);
}

TEST_F(Drop_down_list_test, the_closed_box_shows_the_newly_selected_item)
{
    ASSERT_TRUE(list->click(150, 60));
    ASSERT_TRUE(list->click(150, 140));
    ASSERT_EQ(list->selected, 2);
    show(list);
    EXPECT_FLOAT_EQ(list->items[2]->get_x(), 106.0f);
    EXPECT_FLOAT_EQ(list->items[2]->get_y(), 52.0f);
    test::expect_pixels(handle, {{106, 52, test::blue}, {115, 61, test::blue}, {116, 52, test::black},
                                 {250, 90, test::black}},
                        "closed after choosing the third item");
}

TEST_F(Drop_down_list_test, the_fill_takes_the_frame_alpha_from_the_first_open_draw)
{
    const auto see_through = make_list(SDL_Color{255, 255, 255, 128}, SDL_Color{0, 0, 200, 255});
    show(see_through);
    ASSERT_TRUE(see_through->click(150, 60));
    show(see_through);
    const SDL_Color seen = test::read_pixel(handle, 250, 90);
    EXPECT_NEAR(seen.b, 100, 2) << test::to_string(seen);
    EXPECT_EQ(seen.r, 0);
}

// A list the owner has not filled yet, or whose index points nowhere, shows only its box and arrow.
TEST_F(Drop_down_list_test, missing_items_are_never_drawn_nor_selected)
{
    struct Case {
        int items;
        int selected;
    };
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{3, -1}, Case{1, 7}}) {
        const std::string context = std::to_string(c.items) + " items, selected " + std::to_string(c.selected);
        const auto odd = make_list(test::white, fill, c.items);
        odd->selected = c.selected;
        ASSERT_NO_THROW(show(odd)) << context;
        test::expect_pixels(handle, {{100, 50, test::white}, {106, 52, test::black}, {110, 56, test::black}},
                            context);
        EXPECT_GT(test::count_not(handle, SDL_Rect{274, 60, 16, 9}, test::black), 0) << context;

        ASSERT_TRUE(odd->click(150, 60)) << context;
        ASSERT_NO_THROW(show(odd)) << context;
        if (c.items == 0)
            test::expect_pixels(handle, {{250, 90, test::black}}, context + ", open");
        // A click on the first open box selects it only when there is an item to select.
        EXPECT_EQ(odd->click(150, 90), c.items > 0) << context;
        EXPECT_EQ(odd->selected, c.items > 0 ? 0 : c.selected) << context;
        EXPECT_TRUE(odd->click(150, 60)) << context << ": the list should have closed";
    }
}

}  // namespace
