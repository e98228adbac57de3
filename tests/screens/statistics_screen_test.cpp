// The statistics as the player meets them: games counted when they end, the screen, the chart,
// the daily run of a date with its result, and the text to share.
#include "engine/widgets/button.hpp"
#include "game/rules/run.hpp"
#include "game/screens/statistics_screen.hpp"
#include "tests/rules/zone_clock.hpp"
#include "tests/screens/screens_support.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;

const char* const word_list = "screens/one_per_length.txt";

// The save file as the game reads it: written in text mode, a Windows copy's lines end in CR LF.
std::optional<std::string> saved(const std::string& name)
{
    auto text = screens_test::read_save_file(name);
    if (text)
        std::erase(*text, '\r');
    return text;
}

std::shared_ptr<Game::Statistics_screen> statistics_screen(Game_test& test)
{
    for (Game::Game_screen* const each : test.game->get_router().screens())
        if (auto* const screen = dynamic_cast<Game::Statistics_screen*>(each))
            return std::dynamic_pointer_cast<Game::Statistics_screen>(screen->shared_from_this());
    return nullptr;
}

// Steps each switcher of the round shown until it shows its letter, by clicks.
void solve_by_looking(Game_test& test)
{
    const Game::Run& run = test.game->get_run();
    for (std::size_t switcher = 0; switcher < run.round().switchers().size(); ++switcher) {
        const Game::Cell* cell = &run.round().cells()[run.round().switchers()[switcher]];
        while (run.state() == Game_state::playing && cell->shown_letter() != cell->letter) {
            test.click_switcher(switcher);
            cell = &run.round().cells()[run.round().switchers()[switcher]];
        }
    }
}

TEST_F(Game_test, a_game_counts_when_it_is_lost_or_left_for_a_new_one_and_the_screen_shows_it)
{
    use_word_list(word_list);
    start_game();
    perform({{"play"}, {"solve"}, {"elsewhere"}, {"solve"}, {"elsewhere"}, {"lose"}});
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    EXPECT_EQ(game->get_statistics().games, 1);
    perform({{"play_again"}, {"solve"}, {"elsewhere"}, {"menu"}});
    EXPECT_EQ(game->get_statistics().games, 1) << "a paused game has not ended";
    click_on("new_game");
    EXPECT_EQ(game->get_statistics().games, 2);
    EXPECT_EQ(game->get_statistics().words, 3);
    EXPECT_EQ(game->get_statistics().best, 2);
    EXPECT_EQ(game->get_statistics().last_score, 1);
    const auto file = saved("statistics.data");
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("games 2\n"), std::string::npos) << *file;

    perform({{"menu"}, {"statistics"}});
    ASSERT_EQ(game->screen(), Screen::statistics);
    const auto screen = statistics_screen(*this);
    ASSERT_TRUE(screen);
    const auto lines = screen->lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Games played: 2");
    EXPECT_EQ(lines[1], "Words solved: 3");
    EXPECT_EQ(lines[2], "Best score: 2");
    EXPECT_EQ(lines[3], "Average score: 1.5");
    // Two games in the band 1-4, the last of them marked; the bar of an empty band is flat.
    const auto& bars = screen->chart()->bar_rects();
    ASSERT_EQ(bars.size(), 8u);
    EXPECT_EQ(screen->chart()->marked_bar(), 1);
    EXPECT_GT(bars[1].h, 0.0f);
    EXPECT_EQ(bars[0].h, 0.0f);
    click_on("back");
    EXPECT_EQ(game->screen(), Screen::main_menu);
}

TEST_F(Game_test, the_chart_is_drawn_with_the_last_game_s_bar_marked)
{
    screens_test::write_save_file("statistics.data", "Tarnavel Umbrane statistics 1\ngames 3\nwords 12\nbest 7\n"
                                                     "last 7\nscores 0:1 2:1 7:1\n");
    use_word_list(word_list);
    start_game();
    click_on("statistics");
    const auto screen = statistics_screen(*this);
    ASSERT_TRUE(screen);
    draw_without_present();
    const auto& chart = *screen->chart();
    const auto pixel_in = [&](std::size_t bar) {
        const SDL_FRect& r = chart.bar_rects()[bar];
        const SDL_Rect at{static_cast<int>(chart.x + r.x + r.w / 2), static_cast<int>(chart.y + r.y + r.h / 2), 1, 1};
        return screens_test::read_region(game->renderer.handle.get(), at).front();
    };
    const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_TRUE(same(pixel_in(0), Game::Score_chart::bar_color));
    EXPECT_TRUE(same(pixel_in(1), Game::Score_chart::bar_color));
    EXPECT_TRUE(same(pixel_in(2), Game::Score_chart::marked_color)) << "7 is in the band 5-9";
}

TEST_F(Game_test, two_copies_of_the_game_add_up_their_games_in_the_file)
{
    use_word_list(word_list);
    start_game();
    perform({{"play"}, {"solve"}, {"elsewhere"}, {"lose"}});
    // Meanwhile another copy ended three games; this copy read the file before they were there.
    screens_test::write_save_file("statistics.data", "Tarnavel Umbrane statistics 1\ngames 4\nwords 30\nbest 9\n"
                                                     "last 9\nscores 9:1 7:3\n");
    perform({{"play_again"}, {"solve"}, {"elsewhere"}, {"solve"}, {"elsewhere"}, {"lose"}});
    EXPECT_EQ(game->get_statistics().games, 5);
    EXPECT_EQ(game->get_statistics().words, 32);
    EXPECT_EQ(game->get_statistics().best, 9);
    EXPECT_EQ(game->get_statistics().last_score, 2);
    EXPECT_NE(saved("statistics.data")->find("scores 2:1 7:3 9:1\n"), std::string::npos) << *saved("statistics.data");
}

TEST_F(Game_test, damaged_statistics_are_kept_aside_and_a_fresh_record_starts)
{
    screens_test::write_save_file("statistics.data", "Tarnavel Umbrane statistics 7\ngames 400\n");
    use_word_list(word_list);
    ::testing::internal::CaptureStderr();
    start_game();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("statistics.data.bad"), std::string::npos) << said;
    EXPECT_EQ(game->get_statistics(), Game::Statistics{});
    EXPECT_EQ(saved("statistics.data.bad"), "Tarnavel Umbrane statistics 7\ngames 400\n");
    perform({{"play"}, {"lose"}});
    EXPECT_EQ(game->get_statistics().games, 1);
}

TEST_F(Game_test, a_daily_run_plays_ten_words_once_a_date_and_its_result_is_copied_without_a_letter)
{
    auto zone = std::make_shared<tests::Zone_clock>();
    zone->instant = tests::local(2027, 1, 2, 23, 0, 0, 1);
    clock = zone;
    use_word_list(word_list);
    start_game();
    click_on("daily");
    ASSERT_EQ(game->screen(), Screen::play);
    ASSERT_EQ(game->get_run().mode(), Game::Run_mode::daily);
    // Left half-way, the run is kept and taken up by Daily again.
    for (int word = 0; word < 4; ++word) {
        solve_by_looking(*this);
        click_at(1.0f, 1.0f);
    }
    click_on("menu");
    end_game();
    start_game();
    ASSERT_EQ(game->get_run().state(), Game_state::paused);
    click_on("daily");
    EXPECT_EQ(game->get_run().mode(), Game::Run_mode::daily);
    EXPECT_EQ(game->get_run().daily().current(), 4);
    for (int word = 4; word < Game::daily_words; ++word) {
        solve_by_looking(*this);
        if (word + 1 < Game::daily_words)
            click_at(1.0f, 1.0f);
    }
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    EXPECT_EQ(saved("game.data"), "") << "an ended daily is not taken up again";
    EXPECT_EQ(game->get_statistics().daily_played, 1);
    EXPECT_EQ(game->get_statistics().daily_words, 10);
    EXPECT_EQ(game->get_statistics().games, 0) << "daily runs have their own record";

    ASSERT_TRUE(find_shown("copy_result"));
    click_on("copy_result");
    char* const copied = SDL_GetClipboardText();
    const std::string text = copied ? copied : "";
    SDL_free(copied);
    const std::string expected_start = "Tarnavel Umbrane daily 2027-01-02\n10/10 words, ";
    EXPECT_EQ(text.substr(0, expected_start.size()), expected_start) << text;
    for (const char letter : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        EXPECT_EQ(text.find(letter, expected_start.size()), std::string::npos) << text;
    ASSERT_TRUE(game->get_save_notice());
    EXPECT_EQ(game->get_save_notice()->get_text(), "The result is on the clipboard.");

    // The same date again: the result and the time to the next one, no second run.
    perform({{"menu"}, {"daily"}});
    ASSERT_EQ(game->screen(), Screen::statistics);
    const auto lines = statistics_screen(*this)->lines();
    EXPECT_EQ(lines.back(), "Today's daily: 10 of 10 words, " +
                                std::to_string(game->get_statistics().daily_latest->attempts_used()) +
                                " attempts. The next one in 1 h 0 min");
    EXPECT_EQ(lines[4], "Daily streak: 1 (longest 1)");
    // After local midnight the next date's run starts.
    click_on("back");
    zone->instant = tests::local(2027, 1, 3, 0, 0, 1, 1);
    click_on("daily");
    EXPECT_EQ(game->screen(), Screen::play);
    EXPECT_EQ(game->get_run().daily().date, (Game::Date{2027, 1, 3}));
}

}  // namespace
