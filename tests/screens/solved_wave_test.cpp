// A solved word answers with a wave over its cells that lasts half a second and asks for frames only
// while it moves; input during it is taken at once; passing the best says "New best!" then.
#include "game/screens/play_screen.hpp"
#include "game/screens/play_ui.hpp"
#include "game/screens/solved_wave.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Game::Game_state;
using screens_test::Game_test;

const char* const word_list = "screens/one_per_length.txt";

class Wave_test : public Game_test {
public:
    void start_solved()
    {
        use_word_list(word_list);
        start_game();
        game->get_play_screen()->get_wave().set_clock([this] { return now; });
        click_on("play");
        solve();
        ASSERT_EQ(game->get_run().state(), Game_state::completed);
    }
    // Draws one frame at the given time, as the loop does; returns each cell's top.
    std::vector<float> frame_at(std::uint64_t ms)
    {
        now = ms;
        game->step(false);
        std::vector<float> tops;
        for (const auto& cell : game->get_puzzle()->cells())
            tops.push_back(cell->bounds().y);
        return tops;
    }

    std::uint64_t now = 1000;
};

TEST_F(Wave_test, the_cells_hop_in_turn_within_half_a_second_then_the_frames_stop)
{
    start_solved();
    const std::vector<float> rest = frame_at(1000);  // the solving click's frame: the wave starts at rest
    ASSERT_TRUE(game->frame_requested()) << "the wave asks for the next frame";
    const std::size_t last = rest.size() - 1;
    ASSERT_GE(rest.size(), 3u);

    const std::vector<float> early = frame_at(1100);
    EXPECT_LT(early[0], rest[0]) << "the first cell is up";
    EXPECT_EQ(early[last], rest[last]) << "the last has not started";
    EXPECT_TRUE(game->frame_requested());

    const std::vector<float> late = frame_at(1400);
    EXPECT_EQ(late[0], rest[0]) << "the first is back";
    EXPECT_LT(late[last], rest[last]) << "the last is up";
    EXPECT_TRUE(game->frame_requested());

    // Half a second after the start everything stands still, and no further frame is asked for.
    EXPECT_EQ(frame_at(1500), rest);
    EXPECT_FALSE(game->frame_requested()) << "the loop waits again";
    EXPECT_EQ(frame_at(1600), rest);
    EXPECT_FALSE(game->frame_requested());
}

TEST_F(Wave_test, reduced_motion_shows_the_still_word_at_once)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    draw_without_present();
    Game::Solved_wave wave([] { return std::uint64_t{0}; });
    wave.start(game->get_puzzle()->cells().size(), true);
    EXPECT_FALSE(wave.moving());
    EXPECT_FALSE(wave.apply(*game->get_puzzle())) << "no frame is asked for";
    wave.start(game->get_puzzle()->cells().size(), false);
    EXPECT_TRUE(wave.apply(*game->get_puzzle()));
}

TEST_F(Wave_test, a_click_during_the_wave_brings_the_next_word_at_once)
{
    start_solved();
    frame_at(1000);
    frame_at(1100);
    ASSERT_TRUE(game->get_play_screen()->get_wave().moving());
    click_at(10.0f, 300.0f);
    EXPECT_EQ(game->get_run().state(), Game_state::playing) << "the click is taken in the middle of the wave";
    EXPECT_FALSE(game->get_play_screen()->get_wave().moving());
    frame_at(1150);
    EXPECT_FALSE(game->frame_requested()) << "the new word stands still";
}

TEST_F(Wave_test, passing_the_best_says_new_best_once)
{
    use_word_list(word_list);
    start_game();
    game->get_run().set_best_score(1);
    game->get_run().set_score(1);
    click_on("play");
    const auto overlay = game->get_play_screen()->get_play_ui();
    struct Word_case {
        int score_after;
        bool said;
    };
    // 2 passes the best of 1; 3 goes on past it, and nothing is said again.
    for (const Word_case c : {Word_case{2, true}, Word_case{3, false}}) {
        SCOPED_TRACE(c.score_after);
        solve();
        ASSERT_EQ(game->get_run().score(), c.score_after);
        EXPECT_EQ(overlay->best_passed_shown(), c.said);
        draw_without_present();
        EXPECT_EQ(find_shown("best_passed_label")->visible, c.said);
        click_at(10.0f, 300.0f);
        EXPECT_FALSE(overlay->best_passed_shown()) << "the next word clears it";
    }
}

}  // namespace
