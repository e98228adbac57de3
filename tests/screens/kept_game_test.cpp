// A game under way when the run ends is taken up at the next start; a lost one is not.
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;

const char* const word_list = "screens/one_per_length.txt";

std::optional<std::string> kept() { return screens_test::read_save_file("game.data"); }

std::string play_caption(Game_test& test)
{
    const auto play = std::dynamic_pointer_cast<GE::Button>(test.find_shown("play"));
    return play ? play->get_label()->get_text() : "<no play button>";
}

TEST_F(Game_test, a_game_left_in_the_middle_resumes_at_the_next_start_with_its_letters_and_attempts)
{
    use_word_list(word_list);
    start_game();
    perform({{"play"}, {"solve"}, {"elsewhere"}, {"switch", 3}});
    const Game::Round round = game->get_run().round();
    ASSERT_EQ(game->get_run().score(), 1);
    // The window closed while playing: nothing was saved before the end.
    EXPECT_FALSE(kept());
    end_game();
    ASSERT_TRUE(kept());

    start_game();
    EXPECT_EQ(game->screen(), Screen::main_menu);
    EXPECT_EQ(game->get_run().state(), Game_state::paused);
    EXPECT_EQ(play_caption(*this), "Continue");
    EXPECT_TRUE(find_shown("new_game"));
    click_on("play");
    EXPECT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(game->get_run().round(), round);
    EXPECT_EQ(game->get_run().score(), 1);
    EXPECT_EQ(shown_value("score_panel", "score"), "1");
}

TEST_F(Game_test, a_solved_word_is_followed_by_a_fresh_one_and_exit_keeps_the_game_too)
{
    use_word_list(word_list);
    start_game();
    perform({{"play"}, {"solve"}});
    ASSERT_EQ(game->get_run().state(), Game_state::completed);
    perform({{"menu"}, {"exit"}});
    ASSERT_EQ(game->get_run().state(), Game_state::quit);
    end_game();

    start_game();
    ASSERT_EQ(game->get_run().state(), Game_state::paused);
    EXPECT_EQ(game->get_run().score(), 1);
    EXPECT_EQ(game->get_run().round().attempts(), game->get_run().round().start_attempts());
}

TEST_F(Game_test, a_lost_game_clears_the_kept_one_and_new_game_leaves_the_paused_one)
{
    use_word_list(word_list);
    start_game();
    perform({{"play"}, {"solve"}, {"elsewhere"}, {"menu"}});
    EXPECT_TRUE(kept() && !kept()->empty()) << "leaving for the menu keeps the game at once";
    EXPECT_FALSE(find_shown("new_game") == nullptr);
    click_on("new_game");
    EXPECT_EQ(game->screen(), Screen::play);
    EXPECT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(game->get_run().score(), 0);
    perform({{"menu"}, {"play"}, {"lose"}});
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    EXPECT_EQ(kept(), "");
    end_game();

    start_game();
    EXPECT_EQ(game->get_run().state(), Game_state::not_started);
    EXPECT_EQ(play_caption(*this), "Play");
    EXPECT_FALSE(find_shown("new_game")) << "no game to leave: no New game";
}

TEST_F(Game_test, a_damaged_or_newer_kept_game_is_ignored_with_a_warning_and_kept_aside)
{
    for (const std::string& text : {std::string("garbage\n"), std::string("Tarnavel Umbrane game 9\nmode daily\n")}) {
        SCOPED_TRACE(text);
        screens_test::forget_saves();
        screens_test::write_save_file("game.data", text);
        use_word_list(word_list);
        ::testing::internal::CaptureStderr();
        start_game();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("ignoring the kept game"), std::string::npos) << said;
        EXPECT_NE(said.find("game.data.bad"), std::string::npos) << said;
        EXPECT_EQ(game->get_run().state(), Game_state::not_started);
        EXPECT_EQ(screens_test::read_save_file("game.data.bad"), text);
        EXPECT_EQ(kept(), "");
        end_game();
    }
}

}  // namespace
