// Layouts are the game's theming surface: the four layouts of the first version, kept as they
// were, still start and play the game, and so does today's overlay without the elements added
// since; what those would show is simply not shown.
#include "engine/widgets/label.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;

const char* const word_list = "screens/one_per_length.txt";

// Copies the layouts of a fixture folder over the game's own in the current run folder.
void use_layouts(const std::string& fixture_folder)
{
    // Removed first: mingw's copy_file refuses to overwrite, whatever the options say.
    for (const char* file : {"main_menu.xml", "play_ui.xml", "settings_menu.xml", "game_over_menu.xml"}) {
        std::filesystem::remove(file);
        std::filesystem::copy_file(test::fixture(fixture_folder + "/" + file), file);
    }
}

// Today's play_ui.xml in the current run folder, without the labels of these ids.
void drop_from_overlay(const std::vector<std::string>& ids)
{
    pugi::xml_document layout;
    ASSERT_TRUE(layout.load_file("play_ui.xml"));
    for (const std::string& id : ids) {
        const pugi::xml_node element = layout.child("ui").find_child_by_attribute("label", "id", id.c_str());
        ASSERT_TRUE(element) << id;
        layout.child("ui").remove_child(element);
    }
    ASSERT_TRUE(layout.save_file("play_ui.xml"));
}

TEST_F(Game_test, the_first_version_s_layouts_start_and_play_the_game)
{
    use_word_list(word_list);
    use_layouts("layouts-1.0");
    start_game();
    EXPECT_EQ(game->screen(), Screen::main_menu);
    EXPECT_FALSE(game->get_play_ui()->get_child("level_up_label")) << "the fixture is of the first version";

    click_on("play");
    ASSERT_EQ(game->get_run().state(), Game_state::playing);
    solve();
    EXPECT_EQ(game->get_run().score(), 1);
    draw_without_present();
    EXPECT_TRUE(find_shown("completed_label")->visible);
    draw_without_present();
    click_at(10.0f, 300.0f);
    EXPECT_EQ(game->get_run().state(), Game_state::playing);

    lose();
    draw_without_present();
    EXPECT_TRUE(find_shown("game_over_label")->visible);
    game->on_window_resized(1024, 768);  // the overlay is built again, without the new elements
    draw_without_present();
    click_on("play_again");
    EXPECT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(game->get_run().score(), 0);
    EXPECT_EQ(game->get_run().best_score(), 1);
    click_on("menu");
    click_on("settings");
    EXPECT_EQ(game->screen(), Screen::settings);
    click_on("back");
    EXPECT_EQ(game->screen(), Screen::main_menu);
    EXPECT_FALSE(click_on("exit"));
}

TEST_F(Game_test, the_overlay_goes_without_each_element_added_after_the_first_version)
{
    const std::vector<std::vector<std::string>> dropped = {
        {"hint"}, {"level_up_label"}, {"new_best_label"}, {"hint", "level_up_label", "new_best_label"}};
    for (const auto& ids : dropped) {
        SCOPED_TRACE(ids.size() == 1 ? ids[0] : "all three");
        use_word_list(word_list);
        drop_from_overlay(ids);
        start_game();
        const auto overlay = game->get_play_ui();
        click_on("play");
        draw_without_present();
        overlay->announce_level(2);
        overlay->announce_new_best(7);
        for (const Game_state state : {Game_state::completed, Game_state::game_over, Game_state::playing}) {
            game->get_run().set_state(state);
            game->compose();
            draw_without_present();
        }
        game->on_window_resized(1280, 720);
        game->get_run().set_state(Game_state::completed);
        game->compose();
        draw_without_present();
        // What is left still says what it says; the dropped ones are simply not there.
        for (const char* id : {"hint", "level_up_label", "new_best_label"}) {
            const bool kept = std::find(ids.begin(), ids.end(), id) == ids.end();
            EXPECT_EQ(overlay->get_child(id) != nullptr, kept) << id;
        }
        if (const auto level_up = overlay->get_child_as<GE::Label>("level_up_label")) {
            EXPECT_TRUE(level_up->visible);
            EXPECT_EQ(level_up->get_text(), "Level 2");
        }
        EXPECT_TRUE(overlay->get_child("completed_label")->visible);
        end_game();
    }
}

}  // namespace
