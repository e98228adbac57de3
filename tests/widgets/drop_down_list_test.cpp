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
// The fill with the white frame colour at a quarter over it: the box of the selected item.
const SDL_Color tinted{63, 63, 123, 255};

// A 200 x 30 list at (100, 50) with thickness 2 and text offsets 6, 2, holding three 10 x 10 items
// in red, green and blue: each item sits 6 in from the left of its box and centred in its height,
// 10 down.
struct Drop_down_list_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(400, 300);
    SDL_Renderer* handle = app->renderer.handle;
    std::shared_ptr<GE::Drop_down_list> list = make_list(test::white, fill);

    void TearDown() override { app->cache.clear_textures(); }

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
                         {250, 78, w}, {250, 79, w}, {250, 80, tinted}, {250, 105, tinted},
                         {250, 106, w}, {250, 107, w}, {250, 108, fill}, {250, 133, fill},
                         {250, 134, w}, {250, 135, w}, {250, 136, fill}, {250, 161, fill},
                         {250, 162, w}, {250, 163, w}, {250, 164, k}},
                        "open column, vertically");
    test::expect_pixels(handle,
                        {{99, 118, k}, {100, 118, w}, {101, 118, w}, {102, 118, fill}, {297, 118, fill},
                         {298, 118, w}, {299, 118, w}, {300, 118, k}, {300, 150, k}, {102, 90, tinted}},
                        "open column, horizontally");
    // Each item inside its box, clear of both frame lines; the selected one also in the closed box.
    test::expect_pixels(handle,
                        {{106, 59, k}, {106, 60, test::red}, {115, 69, test::red}, {116, 60, k}, {106, 70, k},
                         {106, 88, test::red}, {115, 97, test::red}, {116, 88, tinted},
                         {106, 115, fill}, {106, 116, test::green}, {115, 125, test::green},
                         {106, 144, test::blue}, {115, 153, test::blue}, {106, 154, fill}},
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
                         {186, 60, test::red}, {186, 88, test::red}, {180, 118, w}, {250, 118, fill}},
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
    EXPECT_FLOAT_EQ(list->items[2]->get_y(), 60.0f);
    test::expect_pixels(handle, {{106, 60, test::blue}, {115, 69, test::blue}, {116, 60, test::black},
                                 {250, 90, test::black}},
                        "closed after choosing the third item");
}

TEST_F(Drop_down_list_test, the_fill_takes_the_frame_alpha_from_the_first_open_draw)
{
    const auto see_through = make_list(SDL_Color{255, 255, 255, 128}, SDL_Color{0, 0, 200, 255});
    show(see_through);
    ASSERT_TRUE(see_through->click(150, 60));
    show(see_through);
    const SDL_Color seen = test::read_pixel(handle, 250, 118);  // the second box: not selected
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
        test::expect_pixels(handle, {{100, 50, test::white}, {106, 60, test::black}, {110, 64, test::black}},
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

// The open column answers the pointer: the box under it is lit (as a hovered button), the others
// are not, and a closed list lights nothing.
TEST_F(Drop_down_list_test, the_open_box_under_the_pointer_is_lit)
{
    show(list);
    const auto at = [&](int x, int y) { return test::read_pixel(handle, x, y); };
    EXPECT_FALSE(list->point(150.0f, 120.0f)) << "closed: nothing to light";
    ASSERT_TRUE(list->click(150.0f, 60.0f));
    show(list);
    const SDL_Color second_before = at(250, 118);
    EXPECT_TRUE(list->point(150.0f, 120.0f));
    EXPECT_EQ(list->hovered_item(), 1);
    EXPECT_FALSE(list->point(160.0f, 121.0f)) << "the same box again";
    show(list);
    const SDL_Color second_lit = at(250, 118);
    EXPECT_GT(second_lit.r, second_before.r + 20) << test::to_string(second_lit);
    EXPECT_TRUE(test::same_color(at(250, 146), fill)) << "the third box stays as it was";
    EXPECT_TRUE(test::same_color(at(250, 90), tinted)) << "the selected box keeps its tint";
    EXPECT_TRUE(list->point(150.0f, 250.0f));
    EXPECT_EQ(list->hovered_item(), -1);
    list->point(150.0f, 120.0f);
    ASSERT_TRUE(list->click(150.0f, 120.0f));
    EXPECT_EQ(list->hovered_item(), -1) << "closing forgets the lit box";
}

}  // namespace
