#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/widgets/label.hpp"
#include "game/core/sounds.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

using Game::Game_state;
using Game::Screen;

// One screen built directly on a plain 800 x 600 App, outside any game.
class Screen_test : public ::testing::Test {
protected:
    void TearDown() override
    {
        app->cache.clear_textures();
        screen.reset();
        app.reset();
    }
    template <class T, class... Args>
    std::shared_ptr<T> build(Args&&... args)
    {
        auto built = std::make_shared<T>(&app->renderer, &app->window, sounds, std::forward<Args>(args)...);
        screen = built;
        built->init();
        return built;
    }

    std::shared_ptr<test::Test_app> app = test::make_test_app(800, 600);
    GE::Sound_registry registry{app->cache};
    Game::Sounds sounds{registry};
    std::shared_ptr<GE::UI> screen;
};

struct Menu_click {
    const char* name;
    float y;
    Game::Choices chosen;
};

TEST_F(Screen_test, every_button_under_the_point_acts_in_child_order)
{
    const auto menu = build<Game::Main_menu>(test::fixture("screens/overlapping_menu.xml"));
    // Buttons at window y: play 100..156, exit 128..184, settings 156..212, credits (no action) 184..240.
    const Menu_click clicks[] = {
        {"play alone", 110.0f, {Game::Start_game{}}},
        {"play, then exit", 140.0f, {Game::Start_game{}, Game::Quit{}}},
        {"exit, then settings", 170.0f, {Game::Quit{}, Game::Open{Screen::settings}}},
        {"settings, then a button without an action", 200.0f, {Game::Open{Screen::settings}}},
        {"no button", 300.0f, {}},
    };
    for (const Menu_click& click : clicks) {
        SCOPED_TRACE(click.name);
        EXPECT_EQ(menu->on_click(200.0f, click.y), click.chosen);
    }
}

TEST_F(Screen_test, the_overlay_shows_the_message_of_the_state_only)
{
    const auto overlay = build<Game::Play_UI_umbrane>();
    overlay->show_state(Game_state::not_started);
    const auto completed = overlay->get_child("completed_label");
    const auto lost = overlay->get_child("game_over_label");
    const auto hint = overlay->get_child("hint");
    ASSERT_TRUE(completed && lost && hint);
    struct Case {
        Game_state state;
        bool completed_shown;
        bool lost_shown;
        bool hint_shown;
    };
    const Case cases[] = {
        {Game_state::not_started, false, false, false}, {Game_state::playing, false, false, true},
        {Game_state::new_game, false, false, false},    {Game_state::paused, false, false, false},
        {Game_state::game_over, false, true, false},    {Game_state::completed, true, false, false},
        {Game_state::quit, false, false, false},
    };
    // Without announcements, then with both: each shows only beside its own message.
    for (const bool announced : {false, true}) {
        if (announced) {
            overlay->announce_level(3);
            overlay->announce_new_best(21);
        }
        const auto level_up = overlay->get_child_as<GE::Label>("level_up_label");
        const auto new_best = overlay->get_child_as<GE::Label>("new_best_label");
        ASSERT_TRUE(level_up && new_best);
        if (announced) {
            EXPECT_EQ(level_up->get_text(), "Level 3");
            EXPECT_EQ(new_best->get_text(), "New best: 21");
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c.state) + (announced ? ", announced" : ""));
            overlay->show_state(c.state);
            // Whatever was set before, the draw decides.
            for (const auto& object : {completed, lost, hint, std::shared_ptr<GE::Display_object>(level_up),
                                       std::shared_ptr<GE::Display_object>(new_best)})
                object->visible = !object->visible;
            overlay->draw(0.0f, 0.0f);
            EXPECT_EQ(completed->visible, c.completed_shown);
            EXPECT_EQ(lost->visible, c.lost_shown);
            EXPECT_EQ(hint->visible, c.hint_shown);
            EXPECT_EQ(level_up->visible, announced && c.completed_shown);
            EXPECT_EQ(new_best->visible, announced && c.lost_shown);
        }
    }
    overlay->clear_announcements();
    overlay->show_state(Game_state::completed);
    overlay->draw(0.0f, 0.0f);
    EXPECT_FALSE(overlay->get_child("level_up_label")->visible);
    overlay->show_state(Game_state::game_over);
    overlay->draw(0.0f, 0.0f);
    EXPECT_FALSE(overlay->get_child("new_best_label")->visible);
}

TEST_F(Screen_test, an_announcement_keeps_the_place_of_the_layouts_label)
{
    const auto overlay = build<Game::Play_UI_umbrane>();
    overlay->show_state(Game_state::completed);
    const auto before = overlay->get_child_as<GE::Label>("level_up_label");
    ASSERT_TRUE(before);
    const SDL_FPoint centre_before{before->absolute_rect().x + before->width / 2.0f, before->absolute_rect().y};
    overlay->announce_level(2);
    const auto after = overlay->get_child_as<GE::Label>("level_up_label");
    ASSERT_NE(after, before);
    EXPECT_EQ(after->get_text(), "Level 2");
    EXPECT_EQ(after->get_font(), before->get_font());
    EXPECT_TRUE(test::same_color(after->get_color(), before->get_color()));
    // Centred on the same line as the layout's placeholder.
    EXPECT_NEAR(after->absolute_rect().x + after->width / 2.0f, centre_before.x, 0.5f);
    EXPECT_FLOAT_EQ(after->absolute_rect().y, centre_before.y);
}

TEST_F(Screen_test, a_panel_value_replaces_the_label_and_goes_last)
{
    const auto overlay = build<Game::Play_UI_umbrane>();
    overlay->show_state(Game_state::playing);
    const auto panel = overlay->get_child_as<GE::Display_object_container>("score_panel");
    ASSERT_TRUE(panel);
    const auto original = panel->get_child_as<GE::Label>("score");
    ASSERT_TRUE(original);
    const std::size_t children = panel->get_children().size();
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {{0, "0"}, {42, "42"}, {-7, "-7"}, {INT_MIN, "-2147483648"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto before = panel->get_child("score");
        overlay->set_panel_value("score_panel", "score", c.value);
        EXPECT_EQ(panel->get_children().size(), children);
        const auto last = std::dynamic_pointer_cast<GE::Label>(panel->get_children().back());
        ASSERT_TRUE(last);
        EXPECT_NE(last, before);
        EXPECT_EQ(last->id, "score");
        EXPECT_EQ(last->get_text(), c.text);
        EXPECT_EQ(last->get_font(), original->get_font());
        EXPECT_TRUE(test::same_color(last->get_color(), original->get_color()));
        EXPECT_EQ(panel->get_child("score"), last);
    }
}

TEST_F(Screen_test, refresh_puts_the_messages_at_a_quarter_of_the_height_and_keeps_the_numbers)
{
    const auto overlay = build<Game::Play_UI_umbrane>();
    overlay->show_state(Game_state::playing);
    overlay->set_panel_value("score_panel", "score", 42);
    struct Case {
        int height;
        float y;
    };
    // 601 / 4 = 150.25 is truncated.
    const Case cases[] = {{1080, 270.0f}, {601, 150.0f}, {600, 150.0f}, {599, 149.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        app->window.set_size(800, c.height);
        overlay->refresh();
        EXPECT_FLOAT_EQ(overlay->get_child("completed_label")->get_y(), c.y);
        EXPECT_FLOAT_EQ(overlay->get_child("game_over_label")->get_y(), c.y);
        // The announcements keep the layout's share of the height, 0.335.
        EXPECT_FLOAT_EQ(overlay->get_child("level_up_label")->get_y(), std::trunc(static_cast<float>(c.height) * 0.335f));
        EXPECT_FLOAT_EQ(overlay->get_child("new_best_label")->get_y(), std::trunc(static_cast<float>(c.height) * 0.335f));
        const auto score =
            overlay->get_child_as<GE::Display_object_container>("score_panel")->get_child_as<GE::Label>("score");
        ASSERT_TRUE(score);
        EXPECT_EQ(score->get_text(), "42");
    }
}

// make returns the base type, so one loop can drive four different screen classes. id is the
// element that the error has to name.
struct Broken_layout {
    const char* name;
    const char* fixture;
    const char* id;
    std::function<std::shared_ptr<GE::UI>(GE::Renderer*, GE::Window*, const std::string&)> make;
};

TEST_F(Screen_test, a_missing_or_mistyped_element_names_the_layout_and_the_id)
{
    GE::Settings broken_settings;
    GE::Save_store broken_saves;
    const Broken_layout layouts[] = {
        {"main menu without its panel", "screens/main_menu_without_buttons_panel.xml", "buttons_panel",
         [this](GE::Renderer* r, GE::Window* w, const std::string& file) {
             return std::make_shared<Game::Main_menu>(r, w, sounds, file);
         }},
        {"game-over menu without exit", "screens/game_over_menu_without_exit.xml", "exit",
         [this](GE::Renderer* r, GE::Window* w, const std::string& file) {
             return std::make_shared<Game::Game_over_menu>(r, w, sounds, file);
         }},
        {"overlay whose menu is a label", "screens/play_ui_menu_is_a_label.xml", "menu",
         [this](GE::Renderer* r, GE::Window* w, const std::string& file) {
             return std::make_shared<Game::Play_UI>(r, w, sounds, file);
         }},
        {"settings whose list is a label", "screens/settings_menu_list_is_a_label.xml", "resolution_list",
         [&](GE::Renderer*, GE::Window*, const std::string& file) {
             return std::make_shared<screens_test::Test_settings_menu>(app->display, broken_settings, broken_saves, sounds, file);
         }},
    };
    for (const Broken_layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::string file = test::fixture(layout.fixture);
        screen = layout.make(&app->renderer, &app->window, file);
        try {
            screen->init();
            ADD_FAILURE() << "init accepted the layout";
        } catch (const GE::GE_runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file), std::string::npos) << message;
            EXPECT_NE(message.find('"' + std::string(layout.id) + '"'), std::string::npos) << message;
        }
    }
}

}  // namespace
