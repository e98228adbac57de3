#include "engine/media/resource_cache.hpp"
#include "engine/persistence/save_folder.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "engine/widgets/label.hpp"
#include "game/core/sounds.hpp"
#include "tests/screens/screens_support.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/portable.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The file a save writes for the size and the flag, with every option at its default.
std::string with_default_options(const std::string& size_and_flag)
{
    return size_and_flag +
           "\nversion 2\nsound on\neffects_volume 100\npalette standard\nmotion full\n"
           "difficulty normal\nspeak off\ntext_size 100\n";
}

using Game::Screen;
using screens_test::Game_test;
using screens_test::Test_settings_menu;

TEST(Size_entry, reads_as_a_size_and_packs_back_into_the_settings_text)
{
    struct Case {
        int width;
        int height;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {{1920, 1080, "1920x1080", "1920 x 1080"}, {800, 600, "800x600", "800 x 600"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Game::size_entry(c.width, c.height), c.shown);
        EXPECT_EQ(Game::without_whitespace(c.shown), c.text);
    }
    EXPECT_EQ(Game::without_whitespace(" 8 0\t0 "), "800");
}

// The settings menu alone on an 800 x 600 App, with a settings record of its own.
class Settings_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        screens_test::forget_saves();
    }
    void TearDown() override
    {
        app->cache.clear_textures();
        menu.reset();
        app.reset();
        screens_test::forget_saves();
    }
    void build()
    {
        menu = std::make_shared<Test_settings_menu>(app->display, settings, saves, sounds);
        menu->init();
    }
    Screen click_at(SDL_FPoint p)
    {
        Screen screen = Screen::settings;
        for (const Game::Choice& choice : menu->on_click(p.x, p.y)) {
            if (std::holds_alternative<Game::Back>(choice))
                screen = Screen::main_menu;
            else if (std::holds_alternative<Game::Settings_applied>(choice))
                ++menu->applied;
        }
        return screen;
    }
    Screen click_on(const std::string& id)
    {
        const auto target = screens_test::find_descendant(*menu, id);
        if (!target) {
            ADD_FAILURE() << "no \"" << id << "\" in the settings menu";
            return Screen::settings;
        }
        return click_at(screens_test::centre_of(*target));
    }
    // Opens the list with one click and picks the entry with a second, as the player does.
    void pick(int index)
    {
        const auto& list = menu->get_resolution_list();
        click_on("resolution_list");
        const SDL_FRect a = list->absolute_rect();
        // Open box i starts (height - frame) * (i + 1) below the closed box.
        click_at(SDL_FPoint{a.x + a.w * 0.5f, a.y + (a.h - 2.0f) * static_cast<float>(index + 1) + a.h * 0.5f});
        ASSERT_EQ(list->selected, index);
    }
    std::vector<std::string> entry_texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : menu->get_entries())
            texts.push_back(entry->get_text());
        return texts;
    }
    void expect_window(int w, int h, bool fullscreen) const { screens_test::expect_window(*app, w, h, fullscreen); }

    std::shared_ptr<test::Test_app> app = test::make_test_app(800, 600);
    GE::Settings settings;
    GE::Save_store saves{"Tarnavel Umbrane"};
    GE::Sound_registry registry{app->cache};
    Game::Sounds sounds{registry};
    std::shared_ptr<Test_settings_menu> menu;
};

TEST_F(Settings_test, init_lists_the_display_modes_with_the_current_size_preselected)
{
    // The dummy display has one mode, 1024x768.
    EXPECT_EQ(Game::list_display_modes(10), std::vector<std::string>{"1024 x 768"});
    struct Case {
        const char* resolution;
        bool full_screen;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        // No display mode: listed first, so that "apply" without a change keeps it.
        {"800x600", true, {"800 x 600", "1024 x 768"}},
        {"1920x1080", false, {"1920 x 1080", "1024 x 768"}},
        // A display mode is not listed twice.
        {"1024x768", false, {"1024 x 768"}},
        // Listed as a display mode is written.
        {"1024", false, {"1024 x 1024", "1024 x 768"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        settings.resolution = std::make_unique<GE::Resolution>(c.resolution);
        settings.fullscreen = c.full_screen;
        build();
        EXPECT_EQ(entry_texts(), c.entries);
        EXPECT_EQ(menu->get_resolution_list()->selected, 0);
        const auto& items = menu->get_resolution_list()->items;
        ASSERT_EQ(items.size(), menu->get_entries().size());
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i], menu->get_entries()[i]);
        EXPECT_EQ(menu->get_fullscreen_checkbox()->checked(), c.full_screen);
    }
}

TEST(Display_modes, each_size_is_listed_once_largest_first_ten_distinct_per_display)
{
    using Modes = std::vector<std::vector<SDL_Point>>;
    std::vector<SDL_Point> twelve;
    for (int i = 12; i >= 1; --i) {
        // Two refresh rates of each size.
        twelve.push_back(SDL_Point{100 * i, 50 * i});
        twelve.push_back(SDL_Point{100 * i, 50 * i});
    }
    std::vector<std::string> first_ten;
    for (int i = 12; i >= 3; --i)
        first_ten.push_back(Game::size_entry(100 * i, 50 * i));
    // The same twelve sizes smallest first, each repeat apart from its twin: the ten kept are
    // still the largest ten.
    std::vector<SDL_Point> twelve_rising;
    for (int round = 0; round < 2; ++round)
        for (int i = 1; i <= 12; ++i)
            twelve_rising.push_back(SDL_Point{100 * i, 50 * i});
    struct Case {
        const char* name;
        Modes modes;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"refresh rates and depths of one size", {{{1920, 1080}, {1920, 1080}, {1920, 1080}, {1280, 720}}},
         {"1920 x 1080", "1280 x 720"}},
        {"repeats do not use up the ten", {twelve}, first_ten},
        {"the ten largest of a display given smallest first", {twelve_rising}, first_ten},
        {"out of order", {{{800, 600}, {1920, 1080}, {1920, 1200}, {1280, 720}}},
         {"1920 x 1200", "1920 x 1080", "1280 x 720", "800 x 600"}},
        {"two displays: shared sizes once, all largest first",
         {{{1920, 1080}, {1280, 720}}, {{2560, 1440}, {1920, 1080}}},
         {"2560 x 1440", "1920 x 1080", "1280 x 720"}},
        {"no modes", {{}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Game::distinct_sizes(c.modes, 10), c.texts);
    }
}

TEST_F(Settings_test, the_current_resolution_is_preselected)
{
    build();
    struct Case {
        const char* name;
        const char* resolution;
        std::vector<std::string> entries;
        int selected;
    };
    const std::vector<std::string> three = {"1920 x 1080", "1024 x 768", "800 x 600"};
    const Case cases[] = {
        {"a match", "800x600", three, 2},
        {"the first of equal entries", "1920x1080", {"1280 x 720", "1920 x 1080", "1920 x 1080"}, 1},
        {"no match: the first entry", "640x480", three, 0},
        {"no match and one entry: the first", "640x480", {"1024 x 768"}, 0},
        {"the size, not the text, is compared", "0800x600", three, 2},
        {"no entries", "640x480", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.resolution = std::make_unique<GE::Resolution>(c.resolution);
        menu->set_entries(c.entries);
        EXPECT_EQ(menu->current_resolution_index(), c.selected);
        EXPECT_EQ(menu->get_resolution_list()->selected, c.selected);
    }
}

struct Apply_case {
    const char* name;
    int pick;
    bool full_screen;
    const char* resolution;
    int width, height;
    // The whole expected content of settings.data: the resolution text, a line break, then 1 for
    // full screen or 0 for windowed, with nothing after it.
    const char* file;
};

// GoogleTest finds this through the namespace of Apply_case and prints the row's name instead of
// its bytes.
void PrintTo(const Apply_case& row, std::ostream* out) { *out << row.name; }

class Apply_test : public Settings_test, public ::testing::WithParamInterface<Apply_case> {};

TEST_P(Apply_test, applies_the_choice_to_the_settings_the_file_and_the_window)
{
    const Apply_case& row = GetParam();
    build();
    menu->set_entries({"1024 x 768", "640 x 480"});
    pick(row.pick);
    if (row.full_screen)
        click_on("fullscreen_checkbox");
    ASSERT_EQ(menu->get_fullscreen_checkbox()->checked(), row.full_screen);
    const auto old_list = menu->get_resolution_list();

    EXPECT_EQ(click_on("apply"), Screen::settings);

    EXPECT_EQ(settings.resolution->text, row.resolution);
    EXPECT_EQ(settings.resolution->width, row.width);
    EXPECT_EQ(settings.resolution->height, row.height);
    EXPECT_EQ(settings.fullscreen, row.full_screen);
    EXPECT_EQ(screens_test::read_save_file("settings.data"), test::with_native_newlines(with_default_options(row.file)));
    expect_window(row.width, row.height, row.full_screen);
    EXPECT_EQ(menu->applied, 1);
    // Rebuilt from the layout and the machine's modes, preselected from the new settings.
    EXPECT_NE(menu->get_resolution_list(), old_list);
    const auto& entries = menu->get_entries();
    const int selected = menu->get_resolution_list()->selected;
    ASSERT_GE(selected, 0);
    ASSERT_LT(static_cast<std::size_t>(selected), entries.size());
    EXPECT_EQ(Game::without_whitespace(entries[static_cast<std::size_t>(selected)]->get_text()), row.resolution);
    EXPECT_EQ(menu->get_fullscreen_checkbox()->checked(), row.full_screen);
}

const Apply_case applies[] = {
    {"windowed_640x480", 1, false, "640x480", 640, 480, "640x480\n0"},
    {"full_screen_1024x768", 0, true, "1024x768", 1024, 768, "1024x768\n1"},
};

INSTANTIATE_TEST_SUITE_P(Settings_menu, Apply_test, ::testing::ValuesIn(applies),
                         [](const ::testing::TestParamInfo<Apply_case>& param_info) { return param_info.param.name; });

TEST_F(Settings_test, with_no_entries_apply_keeps_the_resolution_and_still_applies_full_screen)
{
    build();
    menu->set_entries({});
    click_on("fullscreen_checkbox");
    // The empty list draws its frame and arrow only: nothing differs inside the box.
    app->add_child(menu);
    ASSERT_NO_THROW(app->draw_without_present());
    const SDL_FRect box = menu->get_resolution_list()->absolute_rect();
    const auto inside = screens_test::read_region(
        app->renderer.handle, SDL_Rect{static_cast<int>(box.x) + 4, static_cast<int>(box.y) + 4,
                                       static_cast<int>(box.w) - 40, static_cast<int>(box.h) - 8});
    ASSERT_FALSE(inside.empty());
    for (const SDL_Color p : inside)
        ASSERT_TRUE(test::same_color(p, inside.front()))
            << test::to_string(p) << " beside " << test::to_string(inside.front());

    click_on("apply");
    EXPECT_EQ(settings.resolution->text, "800x600");
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_EQ(screens_test::read_save_file("settings.data"), test::with_native_newlines(with_default_options("800x600\n1")));
    // 800x600 is no mode of the dummy display: full screen takes the desktop mode.
    expect_window(1024, 768, true);
    EXPECT_EQ(menu->applied, 1);
}

TEST_F(Settings_test, back_applies_nothing_and_the_next_visit_shows_the_settings_in_force)
{
    build();
    menu->set_entries({"1920 x 1080", "1024 x 768", "800 x 600"});
    ASSERT_EQ(menu->get_resolution_list()->selected, 2);
    const auto list = menu->get_resolution_list();
    pick(0);
    click_on("fullscreen_checkbox");

    EXPECT_EQ(click_on("back"), Screen::main_menu);

    // Coming back later shows what is in force, not the choice left behind.
    EXPECT_EQ(menu->get_resolution_list(), list);
    EXPECT_EQ(list->selected, 2);
    EXPECT_FALSE(menu->get_fullscreen_checkbox()->checked());
    EXPECT_EQ(settings.resolution->text, "800x600");
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_FALSE(screens_test::read_save_file("settings.data"));
    expect_window(800, 600, false);
    EXPECT_EQ(menu->applied, 0);
}

TEST_F(Game_test, apply_refreshes_the_overlay_then_the_main_menu_then_the_game_over_menu)
{
    use_word_list("screens/one_per_length.txt");
    start_game();
    // Every screen built, as after the first frame; one not built yet is laid out when it is.
    game->get_router().build();
    click_on("settings");
    const auto old_panel = game->get_main_menu()->get_child("buttons_panel");
    log.clear();

    // The list holds the size in force, 800x600, first, then the dummy display's only mode.
    const auto& list = game->get_settings_menu()->get_resolution_list();
    ASSERT_EQ(list->items.size(), 2u);
    list->selected = 1;
    click_on("apply");

    // The overlay shows its numbers again after its rebuild; only the order of the refreshes counts.
    std::vector<std::string> refreshes;
    std::copy_if(log.begin(), log.end(), std::back_inserter(refreshes),
                 [](const std::string& entry) { return entry.rfind("refresh ", 0) == 0; });
    const std::vector<std::string> refreshed = {"refresh play_ui", "refresh main_menu", "refresh game_over_menu"};
    EXPECT_EQ(refreshes, refreshed);
    EXPECT_EQ(game->screen(), Game::Screen::settings);
    EXPECT_EQ(game->window.width, 1024);
    EXPECT_EQ(game->window.height, 768);
    EXPECT_EQ(screens_test::read_save_file("settings.data"), test::with_native_newlines(with_default_options("1024x768\n0")));
    // Each screen is laid out for the new size.
    EXPECT_FLOAT_EQ(game->get_play_ui()->get_child("completed_label")->get_y(), 192.0f);
    EXPECT_FLOAT_EQ(game->get_play_ui()->get_child("game_over_label")->get_y(), 192.0f);
    const auto main_panel = game->get_main_menu()->get_child("buttons_panel");
    ASSERT_TRUE(main_panel);
    EXPECT_NE(main_panel, old_panel);
    EXPECT_FLOAT_EQ(main_panel->get_y(), 0.40f * 768.0f);
    // The game-over row keeps 56 design pixels under it, for the overlay's Menu button: 72 at 1.28.
    EXPECT_FLOAT_EQ(game->get_game_over_menu()->get_child("buttons_panel")->get_y(), -72.0f);
}

// The rows and columns of the list's closed box that show its text: anything brighter than the
// dark fill inside the frame.
SDL_Rect text_extent(Game_test& t, const SDL_FRect& box, int frame)
{
    t.draw_without_present();
    const SDL_Rect inside{static_cast<int>(box.x) + frame, static_cast<int>(box.y) + frame,
                          static_cast<int>(box.w) - 2 * frame - 40, static_cast<int>(box.h) - 2 * frame};
    const auto pixels = screens_test::read_region(t.game->renderer.handle, inside);
    int top = inside.h, bottom = -1, left = inside.w;
    for (int y = 0; y < inside.h; ++y)
        for (int x = 0; x < inside.w; ++x) {
            const SDL_Color c = pixels[static_cast<std::size_t>(y * inside.w + x)];
            if (c.r + c.g + c.b > 300) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
        }
    return SDL_Rect{left, top, inside.w, bottom - top + 1};
}

TEST_F(Game_test, the_resolution_reads_as_a_size_centred_in_its_box_and_the_open_list_answers)
{
    use_word_list("screens/one_per_length.txt");
    for (const SDL_Point size : screens_test::looked_at_sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        start_game_at(size);
        click_on("settings");
        const auto& list = game->get_settings_menu()->get_resolution_list();
        const auto& entries = game->get_settings_menu()->get_entries();
        EXPECT_EQ(entries.front()->get_text(), std::to_string(size.x) + " x " + std::to_string(size.y));
        const SDL_FRect box = list->absolute_rect();
        const int frame = static_cast<int>(GE::scaled(2.0f, game->window.scale()));
        const SDL_Rect text = text_extent(*this, box, frame);
        ASSERT_GT(text.h, 0) << "the selected size shows";
        const int above = text.y;
        const int below = static_cast<int>(box.h) - 2 * frame - (text.y + text.h);
        EXPECT_LE(std::abs(above - below), 3) << "above " << above << ", below " << below;
        EXPECT_GE(above, static_cast<int>(4.0f * game->window.scale())) << "clear of the top line";
        EXPECT_GE(text.x, static_cast<int>(6.0f * game->window.scale())) << "clear of the left line";

        // Open, the entry in force is tinted and the one under the pointer lit.
        click_at(box.x + box.w / 2.0f, box.y + box.h / 2.0f);
        ASSERT_TRUE(list->is_opened());
        draw_without_present();
        const float step = box.h - static_cast<float>(frame);
        const SDL_FPoint second{box.x + box.w / 2.0f, box.y + step * 2.0f + box.h / 2.0f};
        const SDL_Rect second_box{static_cast<int>(box.x) + frame + 1, static_cast<int>(box.y + step * 2.0f) + frame + 1,
                                  4, 4};
        const SDL_Rect first_box{static_cast<int>(box.x) + frame + 1, static_cast<int>(box.y + step) + frame + 1, 4, 4};
        const SDL_Color first_before = screens_test::brightest_pixel(game->renderer.handle, first_box);
        const SDL_Color second_before = screens_test::brightest_pixel(game->renderer.handle, second_box);
        EXPECT_GT(first_before.r, second_before.r + 20) << "the entry in force is tinted";
        EXPECT_TRUE(game->point_at(second.x, second.y, false));
        EXPECT_EQ(list->hovered_item(), 1);
        draw_without_present();
        EXPECT_GT(screens_test::brightest_pixel(game->renderer.handle, second_box).r, second_before.r + 20)
            << "the entry under the pointer is lit";
        end_game();
    }
}

}  // namespace

namespace {

// Every control of the settings answers a click with the click sound: the list, the check box and
// the buttons alike.
TEST_F(Settings_test, a_click_on_any_control_plays_the_click)
{
    build();
    const test::Paused_audio paused;
    Mix_Chunk* const click = app->cache.get_chunk("impactBell_heavy_003.ogg")->get();
    for (const char* id : {"resolution_list", "fullscreen_checkbox", "back"}) {
        SCOPED_TRACE(id);
        Mix_HaltChannel(-1);
        if (menu->get_resolution_list()->is_opened())
            menu->get_resolution_list()->set_opened(false);
        click_on(id);
        EXPECT_EQ(test::playing_chunks(), std::vector<Mix_Chunk*>{click});
    }
}

}  // namespace
