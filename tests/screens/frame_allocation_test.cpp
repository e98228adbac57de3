#include "engine/widgets/drop_down_list.hpp"
#include "tests/screens/screens_support.hpp"
#include "tests/support/allocation_counter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;
using screens_test::Step;

struct Steady_screen {
    const char* name;
    std::vector<Step> steps;
    Screen screen;
    Game_state state;
};

// Once a screen is on show, drawing it again and again takes no heap memory: every texture, label
// and layout is made when the screen or the word changes, never by a frame.
TEST_F(Game_test, steady_frames_of_every_screen_allocate_nothing)
{
    const Steady_screen cases[] = {
        {"main menu", {}, Screen::main_menu, Game_state::not_started},
        {"play", {{"play"}}, Screen::play, Game_state::playing},
        {"solved", {{"play"}, {"solve"}}, Screen::play, Game_state::completed},
        {"lost, with the game-over menu", {{"play"}, {"lose"}}, Screen::play, Game_state::game_over},
        {"settings with the list open", {{"settings"}, {"resolution_list"}}, Screen::settings, Game_state::not_started},
    };
    constexpr int warm_up_frames = 2;
    constexpr int counted_frames = 10;
    constexpr int traces = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_game();
        game->renderer.stripes = true;  // as the game assembly sets it
        perform(c.steps);
        ASSERT_EQ(game->screen, c.screen);
        ASSERT_EQ(game->state, c.state);
        if (c.screen == Screen::settings) {
            ASSERT_TRUE(game->get_settings_menu()->get_resolution_list()->is_opened());
        }
        for (int frame = 0; frame < warm_up_frames; ++frame)
            game->draw();
        test::Counting_allocations counting(traces);
        for (int frame = 0; frame < counted_frames; ++frame)
            game->draw();
        const test::Allocation_counts counts = counting.stop();
        std::string where;
        for (const auto& line : test::kept_traces())
            where += line + '\n';
        EXPECT_EQ(counts.main_thread(), 0) << "new " << counts.cpp_new << ", SDL " << counts.sdl << ", malloc "
                                           << counts.c_malloc << " over " << counted_frames << " frames\n"
                                           << where;
        end_game();
    }
}

}  // namespace
