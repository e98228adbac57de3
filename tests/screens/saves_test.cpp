#include "engine/widgets/label.hpp"
#include "tests/screens/screens_support.hpp"
#include "tests/support/profile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;

const char* const word_list = "screens/one_per_length.txt";

std::optional<std::string> saved_best() { return screens_test::read_save_file("save.data"); }

TEST_F(Game_test, a_solved_word_that_beats_the_best_saves_it_at_once)
{
    screens_test::write_save_file("save.data", "1");
    use_word_list(word_list);
    start_game();
    click_on("play");

    solve();
    EXPECT_EQ(saved_best(), "1") << "1 does not beat the best of 1";
    click_at(1.0f, 1.0f);
    solve();
    EXPECT_EQ(saved_best(), "2");
    click_at(1.0f, 1.0f);
    solve();
    EXPECT_EQ(saved_best(), "3");
}

TEST_F(Game_test, a_lost_game_that_beat_the_best_saves_it_when_it_is_lost)
{
    use_word_list(word_list);
    start_game();
    perform({{"play"}, {"solve"}, {"elsewhere"}});
    ASSERT_EQ(saved_best(), "1");
    // Gone meanwhile (a player cleaning up, say): the loss writes it again.
    screens_test::forget_saves();

    perform({"switch", 19});
    EXPECT_FALSE(saved_best());
    perform({"switch"});
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    EXPECT_EQ(saved_best(), "1");
}

TEST_F(Game_test, another_copy_s_higher_best_score_survives_this_game_s_saves)
{
    use_word_list(word_list);
    start_game();
    perform({{"play"}, {"solve"}, {"elsewhere"}});
    // The other copy, started at the same time, scores 4 and exits.
    screens_test::write_save_file("save.data", "4");

    perform({{"solve"}, {"elsewhere"}, {"lose"}, {"play_again"}});
    end_game();
    EXPECT_EQ(saved_best(), "4");
}

TEST_F(Game_test, a_negative_saved_best_score_shows_as_0)
{
    screens_test::write_save_file("save.data", "-5");
    start_game();
    EXPECT_EQ(game->get_run().best_score(), 0);
    EXPECT_EQ(shown_value("best_score_panel", "best_score"), "0");
}

// A file stands where the folder holding the save folder goes, so no save folder can be made,
// even for root.
class Unwritable_profile : public Game_test {
public:
    void SetUp() override
    {
        Game_test::SetUp();
        block();
        blocked_file = (screens_test::save_folder() / "save.data").string();
    }
    void TearDown() override
    {
        unblock();
        Game_test::TearDown();
    }
    static void block()
    {
        const auto holder = screens_test::save_folder().parent_path();
        std::filesystem::remove_all(holder);
        std::filesystem::create_directories(holder.parent_path());
        std::ofstream(holder) << "not a folder";
        ASSERT_TRUE(std::filesystem::is_regular_file(holder));
    }
    static void unblock() { std::filesystem::remove_all(screens_test::save_folder().parent_path()); }
    // The notice names the file (its folder maybe shortened in the middle) and the reason.
    static void expect_names(const std::string& shown, const std::string& path)
    {
        const std::string file = std::filesystem::path(path).filename().string();
        const std::string full = "Could not save " + path + " (cannot make a directory)";
        if (shown == full)
            return;
        EXPECT_TRUE(shown.starts_with("Could not save " + path.substr(0, 5))) << shown;
        const std::string end = file + " (cannot make a directory)";
        EXPECT_TRUE(shown.ends_with(end)) << shown;
        EXPECT_NE(std::string("/\\").find(shown[shown.size() - end.size() - 1]), std::string::npos)
            << "the file's whole name: " << shown;
        EXPECT_NE(shown.find("..."), std::string::npos) << shown;
    }
    std::string notice() const
    {
        const auto& shown = game->get_children();
        const auto& label = game->get_save_notice();
        if (!label || std::find(shown.begin(), shown.end(), label) == shown.end())
            return "";
        return label->get_text();
    }

    std::string blocked_file;
};

TEST_F(Unwritable_profile, a_failed_save_of_the_best_score_is_told_once_and_the_game_goes_on)
{
    use_word_list(word_list);
    start_game();
    perform({"play"});
    ::testing::internal::CaptureStderr();
    perform({"solve"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    expect_names(notice(), blocked_file);
    EXPECT_EQ(game->get_save_notice_kept()->get_text(), "The best score is kept for this run.");
    EXPECT_EQ(said, "warning: could not save " + blocked_file + ": Cannot make a directory\n");
    // The next word changes the game: the line has been read.
    perform({"elsewhere"});
    EXPECT_EQ(notice(), "");

    // Every later save of the best fails the same way, and the player is not told again; the
    // statistics of the lost game are a file of their own, told once.
    ::testing::internal::CaptureStderr();
    perform({{"solve"}, {"elsewhere"}, {"lose"}});
    const std::string statistics_file = (screens_test::save_folder() / "statistics.data").string();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "warning: could not save " + statistics_file + ": Cannot make a directory\n");
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    expect_names(notice(), statistics_file);

    // A new game after a loss that beat the best: the save fails, the game starts anyway.
    EXPECT_TRUE(click_on("play_again"));
    EXPECT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(game->get_run().best_score(), 2);
    EXPECT_EQ(shown_value("best_score_panel", "best_score"), "2");

    // Once the profile can be written again, the best is saved, and a new failure is told again.
    unblock();
    perform({{"solve"}, {"elsewhere"}, {"solve"}, {"elsewhere"}, {"solve"}});
    EXPECT_EQ(screens_test::read_save_file("save.data"), "3");
    block();
    testing::internal::CaptureStderr();
    perform({{"elsewhere"}, {"solve"}});
    testing::internal::GetCapturedStderr();
    expect_names(notice(), blocked_file);
    EXPECT_FALSE(click_on("menu") && click_on("exit"));
}

TEST_F(Unwritable_profile, a_failed_save_of_the_settings_is_shown_and_they_stay_in_force)
{
    use_word_list(word_list);
    start_game();
    click_on("settings");
    click_on("fullscreen_checkbox");

    EXPECT_TRUE(click_on("apply"));
    EXPECT_EQ(game->screen(), Screen::settings);
    EXPECT_TRUE(services.settings.fullscreen);
    EXPECT_NE(SDL_GetWindowFlags(game->window.handle) & SDL_WINDOW_FULLSCREEN, 0u);
    const std::string settings_file = (screens_test::save_folder() / "settings.data").string();
    expect_names(notice(), settings_file);
    EXPECT_EQ(game->get_save_notice_kept()->get_text(), "The new settings stay in force for this run.");
    // Drawn on the screen, above the settings panel.
    const auto& label = game->get_save_notice();
    // A long profile path (Windows) makes the line wider than the window: its end, the file name,
    // stays in view then.
    if (label->width <= static_cast<float>(game->window.width)) {
        EXPECT_GE(label->x, 0.0f);
    }
    EXPECT_LE(label->x + label->width, static_cast<float>(game->window.width));
    EXPECT_GT(label->y, 0.0f);
    // Over a dark band that holds both lines, whatever the screen draws there.
    const auto band = find_shown("notice_backing");
    ASSERT_TRUE(band);
    const auto& kept = game->get_save_notice_kept();
    EXPECT_LE(band->y, label->y);
    EXPECT_GE(band->y + band->height, kept->y + kept->height);
    EXPECT_LE(band->x, std::max(label->x, 0.0f));
    EXPECT_GE(band->x + band->width, std::min(label->x + label->width, static_cast<float>(game->window.width)));

    click_on("back");
    EXPECT_FALSE(find_shown("notice_backing"));
    EXPECT_EQ(notice(), "");
}

TEST_F(Game_test, a_notice_for_a_long_path_keeps_its_start_and_the_file_name_in_the_smallest_window)
{
    // A profile deep enough that its path does not fit the window, blocked like the others.
    const std::filesystem::path previous = std::getenv("HOME");
    const auto deep = previous / "older-name-for-a-player" / std::string(120, 'p');
    const auto holder = test::game_folder(deep, "Tarnavel Umbrane").parent_path();
    std::filesystem::create_directories(holder.parent_path());
    std::ofstream(holder) << "not a folder";
    test::use_profile(deep);
    use_word_list(word_list);
    start_game_at(SDL_Point{640, 480});
    click_on("settings");
    ::testing::internal::CaptureStderr();
    click_on("apply");
    ::testing::internal::GetCapturedStderr();
    test::use_profile(previous);

    const auto& label = game->get_save_notice();
    const auto& kept = game->get_save_notice_kept();
    ASSERT_TRUE(label && kept);
    const std::string text = label->get_text();
    EXPECT_EQ(text.rfind("Could not save " + previous.string().substr(0, 4), 0), 0u) << text;
    EXPECT_NE(text.find("..."), std::string::npos) << "the folder is shortened in the middle: " << text;
    EXPECT_NE(text.find("settings.data (cannot make a directory)"), std::string::npos) << text;
    EXPECT_EQ(kept->get_text(), "The new settings stay in force for this run.");
    // Both lines lie inside the window, the second under the first.
    for (const auto& line : {label, kept}) {
        EXPECT_GE(line->x, 0.0f) << line->get_text();
        EXPECT_LE(line->x + line->width, 640.0f) << line->get_text();
    }
    EXPECT_GE(kept->y, label->y + label->height);
    EXPECT_TRUE(find_shown("save_notice_kept"));
    std::filesystem::remove_all(previous / "older-name-for-a-player");
}

}  // namespace
