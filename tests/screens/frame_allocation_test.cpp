#include "engine/widgets/drop_down_list.hpp"
#include "tests/screens/screens_support.hpp"
#include "tests/support/allocation_counter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;
using screens_test::Step;

bool same_pixels(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), test::same_color);
}

struct Steady_screen {
    const char* name;
    std::vector<Step> steps;
    Screen screen;
    Game_state state;
    bool open_the_list = false;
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
        {"settings with the list open", {{"settings"}}, Screen::settings, Game_state::not_started, true},
        {"options", {{"settings"}, {"options"}}, Screen::options, Game_state::not_started},
    };
    // The pixels just below the closed list, where the open column goes.
    const auto below_the_list = [this] {
        const SDL_FRect box = game->get_settings_menu()->get_resolution_list()->absolute_rect();
        draw_without_present();
        return screens_test::read_region(game->renderer.handle,
                                         SDL_Rect{static_cast<int>(box.x), static_cast<int>(box.y + box.h),
                                                  static_cast<int>(box.w), static_cast<int>(box.h)});
    };
    constexpr int warm_up_frames = 2;
    constexpr int counted_frames = 10;
    constexpr int traces = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_game();
        game->renderer.stripes = true;  // as the game assembly sets it
        perform(c.steps);
        ASSERT_EQ(game->screen(), c.screen);
        ASSERT_EQ(game->get_run().state(), c.state);
        if (c.open_the_list) {
            const auto closed = below_the_list();
            click_on("resolution_list");
            ASSERT_FALSE(same_pixels(below_the_list(), closed)) << "the list did not open";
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
