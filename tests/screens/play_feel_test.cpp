// What the player meets in play: any listed word counts, the overlay says what happened, the
// main menu says when a game waits, and buttons and light cells answer the pointer.
#include "engine/widgets/button.hpp"
#include "engine/widgets/highlight.hpp"
#include "engine/widgets/label.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using GE::Highlight;
using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;
using screens_test::Step;
using screens_test::send;

const char* const word_list = "screens/one_per_length.txt";

TEST_F(Game_test, another_listed_word_of_the_length_solves_the_puzzle)
{
    // The list holds BAA (drawn: the random source gives 0) and CAB. The first switcher cycles
    // A, B, C; the last, whose right letter A cannot be a wrong one too, cycles B, A, C: the puzzle
    // starts as AAB.
    use_word_list("screens/two_of_three.txt");
    start_game();
    click_on("play");
    ASSERT_EQ(game->get_word(), "BAA");
    ASSERT_EQ(game->get_puzzle()->text(), "AAB");
    struct Switch {
        const char* action;
        const char* text;
        Game_state state;
    };
    const Switch switches[] = {{"switch", "BAB", Game_state::playing}, {"switch", "CAB", Game_state::completed}};
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.action);
        perform(Step{s.action});
        EXPECT_EQ(game->get_run().state(), s.state);
        if (s.state == Game_state::playing) {
            EXPECT_EQ(game->get_puzzle()->text(), s.text);
        }
    }
    // Everything that follows a solved word: the point, the solved word shown plainly.
    EXPECT_EQ(game->get_run().score(), 1);
    EXPECT_EQ(shown_value("score_panel", "score"), "1");
    EXPECT_EQ(game->get_run().round().attempts(), 18);
    EXPECT_TRUE(game->get_puzzle()->get_switchers().empty());
    EXPECT_EQ(game->get_puzzle()->text(), "CAB") << "the word the player spelled";
    EXPECT_EQ(game->get_word(), "BAA");
}

TEST_F(Game_test, a_step_before_the_first_frame_is_over_judges_by_the_accepted_words)
{
    // The accepted words are read after the first frame, or at the first choice before it. Written
    // after the start, the list holds BAB only for a game that reads it that late.
    use_word_list("screens/two_of_three.txt");
    start_game();
    std::ofstream("accepted.txt") << "bab\n";
    click_on("play");
    ASSERT_EQ(game->get_puzzle()->text(), "AAB");
    perform(Step{"switch"});
    EXPECT_EQ(game->get_run().state(), Game_state::completed);
    EXPECT_EQ(game->get_puzzle()->text(), "BAB");
}

TEST_F(Game_test, a_lost_word_is_answered_with_the_hidden_word)
{
    use_word_list("screens/two_of_three.txt");
    start_game();
    click_on("play");
    // With the last switcher on C, the first one's cycle spells AAC, BAC and CAC: none is listed.
    perform({{"switch last"}, {"switch last"}});
    ASSERT_EQ(game->get_puzzle()->text(), "AAC");
    lose();
    ASSERT_TRUE(game->get_answer());
    EXPECT_EQ(game->get_answer()->text(), "BAA");
}

TEST_F(Game_test, the_best_follows_the_score_live_and_a_beaten_best_is_announced_at_game_over)
{
    struct Case {
        const char* name;
        const char* saved;
        std::vector<std::string> best_writes;  // the best score display during the two points
        bool new_best;
    };
    const Case cases[] = {
        {"beaten", "1", {"best_score=2"}, true},
        {"equalled", "2", {}, false},
        {"no best yet", nullptr, {"best_score=1", "best_score=2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens_test::forget_saves();
        if (c.saved)
            screens_test::write_save_file("save.data", c.saved);
        use_word_list(word_list);
        start_game();
        // Every screen built, as after the first frame: only the writes of the points are left.
        game->get_router().build();
        const int saved_best = game->get_run().best_score();
        log.clear();
        perform({{"play"}, {"solve"}, {"elsewhere"}, {"solve"}, {"elsewhere"}});
        std::vector<std::string> best_writes;
        std::copy_if(log.begin(), log.end(), std::back_inserter(best_writes),
                     [](const std::string& e) { return e.starts_with("best_score="); });
        EXPECT_EQ(best_writes, c.best_writes);
        EXPECT_EQ(shown_value("best_score_panel", "best_score"), std::to_string(std::max(saved_best, 2)));
        // What is saved, and when, is not the display's business.
        EXPECT_EQ(game->get_run().best_score(), saved_best);

        lose();
        draw_without_present();
        const auto announcement = game->get_play_ui()->get_child_as<GE::Label>("new_best_label");
        ASSERT_TRUE(announcement);
        EXPECT_EQ(announcement->visible, c.new_best);
        if (c.new_best) {
            EXPECT_EQ(announcement->get_text(), "New best: 2");
        }

        // The next game's loss, without a point, announces nothing.
        click_on("play_again");
        lose();
        draw_without_present();
        EXPECT_FALSE(game->get_play_ui()->get_child("new_best_label")->visible);
        end_game();
    }
}

TEST_F(Game_test, a_level_rise_is_announced_with_the_solved_word_only)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    const auto level_up_shown = [this] {
        draw_without_present();
        const auto label = game->get_play_ui()->get_child_as<GE::Label>("level_up_label");
        return label && label->visible ? label->get_text() : std::string("<none>");
    };
    for (int solved = 1; solved <= 4; ++solved) {
        solve();
        EXPECT_EQ(level_up_shown(), "<none>") << "score " << solved;
        click_at(1.0f, 1.0f);
    }
    solve();
    EXPECT_EQ(level_up_shown(), "Level 2");
    click_at(1.0f, 1.0f);
    EXPECT_EQ(level_up_shown(), "<none>") << "the next word is being played";
    solve();
    EXPECT_EQ(level_up_shown(), "<none>") << "the sixth point raises nothing";
}

std::string play_caption(const Game::Words_puzzle& game)
{
    const auto panel = game.get_main_menu()->get_child_as<GE::Display_object_container>("buttons_panel");
    const auto play = panel ? panel->get_child_as<GE::Button>("play") : nullptr;
    return play ? play->get_label()->get_text() : "<no play button>";
}

TEST_F(Game_test, the_play_button_says_continue_while_a_game_is_paused)
{
    use_word_list(word_list);
    start_game();
    struct Row {
        std::vector<Step> steps;
        Game_state state;
        const char* caption;
    };
    // One game walks through the rows: each starts where the one before left it.
    const Row rows[] = {
        {{}, Game_state::not_started, "Play"},
        {{{"play"}, {"switch"}, {"menu"}}, Game_state::paused, "Continue"},
        {{{"settings"}, {"back"}}, Game_state::paused, "Continue"},
        {{{"play"}, {"solve"}, {"menu"}}, Game_state::paused, "Continue"},
        {{{"play"}, {"lose"}, {"menu"}}, Game_state::game_over, "Play"},
        {{{"play"}, {"menu"}}, Game_state::paused, "Continue"},
    };
    for (const Row& row : rows) {
        perform(row.steps);
        ASSERT_EQ(game->screen(), Screen::main_menu);
        ASSERT_EQ(game->get_run().state(), row.state);
        EXPECT_EQ(play_caption(*game), row.caption) << ::testing::PrintToString(row.state);
        // The same button: its click still plays or resumes.
        EXPECT_TRUE(find_shown("play"));
    }
    // A resolution change rebuilds the menu; the caption survives it.
    game->refresh_screens();
    EXPECT_EQ(play_caption(*game), "Continue");
}

TEST_F(Game_test, letters_are_light_while_played_green_when_solved_and_the_answer_red)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    const auto brightest_of_cell = [this](const Game::Word& word, std::size_t i) {
        const SDL_FRect b = word.cells()[i]->bounds();
        return screens_test::brightest_pixel(game->renderer.handle,
                                             SDL_Rect{static_cast<int>(b.x), static_cast<int>(b.y),
                                                      static_cast<int>(b.w), static_cast<int>(b.h)});
    };
    struct Look {
        const char* what;
        SDL_Color expected;  // a full pixel of the colour over black: (r, g, b) * a / 255
    };
    const auto expect_near = [](SDL_Color p, SDL_Color e) {
        EXPECT_NEAR(p.r, e.r, 4) << test::to_string(p);
        EXPECT_NEAR(p.g, e.g, 4) << test::to_string(p);
        EXPECT_NEAR(p.b, e.b, 4) << test::to_string(p);
    };
    draw_without_present();
    {
        SCOPED_TRACE("the fixed A of CAT while played");
        expect_near(brightest_of_cell(*game->get_puzzle(), 1), SDL_Color{212, 204, 188, 255});
    }
    solve();
    draw_without_present();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("solved cell " + std::to_string(i));
        expect_near(brightest_of_cell(*game->get_puzzle(), i), SDL_Color{140, 200, 130, 255});
    }
    click_at(1.0f, 1.0f);
    lose();
    draw_without_present();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("answer cell " + std::to_string(i));
        expect_near(brightest_of_cell(*game->get_answer(), i), SDL_Color{190, 86, 86, 255});
    }
}

int differing_pixels(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        count += !test::same_color(a[i], b[i]);
    return count;
}

TEST_F(Game_test, the_pointer_lights_buttons_up_and_presses_them_but_not_plain_text)
{
    use_word_list(word_list);
    start_game();
    const auto play = std::dynamic_pointer_cast<GE::Button>(find_shown("play"));
    const auto tagline = find_shown("tagline");
    ASSERT_TRUE(play && tagline);
    const SDL_Rect window{0, 0, 800, 600};
    draw_without_present();
    const auto still = screens_test::read_region(game->renderer.handle, window);

    send(*game, SDL_MOUSEMOTION, screens_test::centre_of(*tagline));
    EXPECT_EQ(play->highlight, Highlight::none);
    draw_without_present();
    EXPECT_EQ(differing_pixels(still, screens_test::read_region(game->renderer.handle, window)), 0)
        << "plain text has no hover look";

    send(*game, SDL_MOUSEMOTION, screens_test::centre_of(*play));
    EXPECT_EQ(play->highlight, Highlight::hover);
    draw_without_present();
    const auto hovered = screens_test::read_region(game->renderer.handle, window);
    EXPECT_GT(differing_pixels(still, hovered), 500);

    send(*game, SDL_MOUSEBUTTONDOWN, screens_test::centre_of(*play));
    EXPECT_EQ(play->highlight, Highlight::pressed);
    EXPECT_EQ(game->screen(), Screen::main_menu) << "a press is not a click";
    draw_without_present();
    EXPECT_GT(differing_pixels(hovered, screens_test::read_region(game->renderer.handle, window)), 500);

    // The release clicks; the play screen then answers the pointer where it is.
    send(*game, SDL_MOUSEBUTTONUP, screens_test::centre_of(*play));
    EXPECT_EQ(game->screen(), Screen::play);
    const auto menu = std::dynamic_pointer_cast<GE::Button>(find_shown("menu"));
    ASSERT_TRUE(menu);
    // Through the loop, a motion asks for a frame only when it changes a look.
    send(*game, SDL_MOUSEMOTION, SDL_FPoint{5.0f, 300.0f});
    game->step(false);
    ASSERT_FALSE(game->frame_requested());
    send(*game, SDL_MOUSEMOTION, SDL_FPoint{6.0f, 301.0f});
    EXPECT_FALSE(game->frame_requested()) << "nothing under the pointer changed";
    send(*game, SDL_MOUSEMOTION, screens_test::centre_of(*menu));
    EXPECT_EQ(menu->highlight, Highlight::hover);
    EXPECT_TRUE(game->frame_requested()) << "the menu button lit up";

    // A pointer that leaves the window leaves no look behind.
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    game->handle_event(leave);
    EXPECT_EQ(menu->highlight, Highlight::none);
}

TEST_F(Game_test, only_a_change_of_look_asks_for_a_frame)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    draw_without_present();  // lays the cells out
    const auto& switchers = game->get_puzzle()->get_switchers();
    const SDL_FRect cell = switchers[0]->bounds();
    const SDL_FPoint on_cell{cell.x + 10.0f, cell.y + 20.0f};
    const auto menu = find_shown("menu");
    ASSERT_TRUE(menu);
    const SDL_FPoint on_menu = screens_test::centre_of(*menu);
    struct Move {
        const char* name;
        SDL_FPoint at;
        bool held;
        bool frame;
        Highlight cell_look;
    };
    const Move moves[] = {
        {"nowhere in particular", {5.0f, 300.0f}, false, false, Highlight::none},
        {"elsewhere again", {6.0f, 301.0f}, false, false, Highlight::none},
        {"onto the first cell", on_cell, false, true, Highlight::hover},
        {"within it", {on_cell.x + 5.0f, on_cell.y}, false, false, Highlight::hover},
        {"pressed on it", on_cell, true, true, Highlight::pressed},
        {"released", on_cell, false, true, Highlight::hover},
        {"onto the menu button", on_menu, false, true, Highlight::none},
        {"within it", {on_menu.x + 3.0f, on_menu.y}, false, false, Highlight::none},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(game->point_at(m.at.x, m.at.y, m.held), m.frame);
        EXPECT_EQ(switchers[0]->highlight, m.cell_look);
        EXPECT_EQ(switchers[1]->highlight, Highlight::none);
    }
    // Once the word is not being played its cells show no look.
    ASSERT_TRUE(game->point_at(on_cell.x, on_cell.y, false));
    game->get_run().set_state(Game_state::paused);  // as if the menu had been opened
    EXPECT_TRUE(game->point_at(on_cell.x, on_cell.y, false));
    EXPECT_EQ(switchers[0]->highlight, Highlight::none);
}

TEST_F(Game_test, a_right_click_steps_a_switcher_back_and_other_buttons_step_it_forward)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    draw_without_present();
    // The first switcher of CAT cycles A, C, B and shows A.
    const auto first = game->get_puzzle()->get_switchers()[0];
    ASSERT_EQ(first->letter(), 'A');
    const SDL_FRect cell = first->bounds();
    const SDL_FPoint on_cell{cell.x + 17.5f, cell.y + 22.5f};
    struct Click {
        const char* name;
        Uint8 button;
        char shown;
    };
    const Click clicks[] = {{"right", SDL_BUTTON_RIGHT, 'B'},  {"right again", SDL_BUTTON_RIGHT, 'C'},
                            {"left", SDL_BUTTON_LEFT, 'B'},    {"middle", SDL_BUTTON_MIDDLE, 'A'},
                            {"first extra", SDL_BUTTON_X1, 'C'}, {"second extra", SDL_BUTTON_X2, 'B'}};
    int attempts = game->get_run().round().attempts();
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.name);
        send(*game, SDL_MOUSEBUTTONDOWN, on_cell, c.button);
        send(*game, SDL_MOUSEBUTTONUP, on_cell, c.button);
        EXPECT_EQ(first->letter(), c.shown);
        EXPECT_EQ(game->get_run().round().attempts(), --attempts) << "every step costs one attempt";
        EXPECT_EQ(game->get_run().state(), Game_state::playing);
    }
    // A right click on a menu button is a click like any other.
    const auto menu = find_shown("menu");
    ASSERT_TRUE(menu);
    send(*game, SDL_MOUSEBUTTONUP, screens_test::centre_of(*menu), SDL_BUTTON_RIGHT);
    EXPECT_EQ(game->screen(), Screen::main_menu);
}

TEST_F(Game_test, the_solved_message_tells_keyboard_players_too_and_fits_the_smallest_window)
{
    use_word_list(word_list);
    start_game();
    const auto message = std::dynamic_pointer_cast<GE::Label>(screens_test::find_descendant(*game->get_play_ui(), "completed_label"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->get_text(), "Solved! Click or press Enter for the next word");
    SDL_SetWindowSize(game->window.handle, 640, 480);
    game->on_window_resized(640, 480);
    const auto at_640 = std::dynamic_pointer_cast<GE::Label>(screens_test::find_descendant(*game->get_play_ui(), "completed_label"));
    ASSERT_TRUE(at_640);
    EXPECT_LE(at_640->width, 640.0f - 2 * 16.0f) << "the line keeps a margin at 640 x 480";
}

TEST_F(Game_test, the_top_bar_spans_the_width_evenly)
{
    use_word_list(word_list);
    for (const SDL_Point size : screens_test::looked_at_sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        start_game_at(size);
        click_on("play");
        draw_without_present();
        const SDL_Rect bar{0, 0, size.x, static_cast<int>(60.0f * game->window.scale())};
        const auto pixels = screens_test::read_region(game->renderer.handle, bar);
        int left = bar.w;
        int right = -1;
        bool fifth_lit[5] = {};
        for (int x = 0; x < bar.w; ++x) {
            bool lit = false;
            for (int y = 0; y < bar.h && !lit; ++y) {
                const SDL_Color c = pixels[static_cast<std::size_t>(y * bar.w + x)];
                lit = c.r + c.g + c.b > 300;
            }
            if (!lit)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            fifth_lit[x * 5 / bar.w] = true;
        }
        ASSERT_GE(right, 0);
        EXPECT_NEAR(left, bar.w - 1 - right, size.x * 0.02) << "the same margin on both sides";
        for (int fifth = 0; fifth < 5; ++fifth)
            EXPECT_TRUE(fifth_lit[fifth]) << "fifth " << fifth << " of the width is empty";
        end_game();
    }
}

TEST_F(Game_test, the_last_fifth_of_the_attempts_is_shown_in_the_warning_colour)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    const auto attempts_colour = [&] {
        draw_without_present();
        const auto label = screens_test::find_descendant(*game->get_play_ui(), "attempts");
        const SDL_FRect r = label->absolute_rect();
        return screens_test::brightest_pixel(
            game->renderer.handle, SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                                            static_cast<int>(r.h)});
    };
    const auto is_warning = [](SDL_Color c) { return c.r > c.g + 80 && c.r > c.b + 80; };
    EXPECT_FALSE(is_warning(attempts_colour())) << "20 of 20";
    // Only the first switcher is clicked, so the word is never spelled.
    for (int click = 0; click < 15; ++click)
        click_switcher(0);
    ASSERT_EQ(game->get_run().round().attempts(), 5);
    EXPECT_FALSE(is_warning(attempts_colour())) << "5 of 20";
    click_switcher(0);
    ASSERT_EQ(game->get_run().round().attempts(), 4);
    const SDL_Color low = attempts_colour();
    EXPECT_TRUE(is_warning(low)) << "4 of 20: " << test::to_string(low);
    // The layout is built again for a new size: the warning stays.
    game->on_window_resized(1024, 768);
    EXPECT_TRUE(is_warning(attempts_colour())) << "after a new layout";
    lose();
    click_on("play_again");
    EXPECT_FALSE(is_warning(attempts_colour())) << "a new word starts in the layout's colour";
}

// Drivers report button numbers SDL's mask does not hold (0, or above 32): a release of any of
// them is a click, and none leaves a button held.
TEST_F(Game_test, any_button_number_is_a_click_and_none_stays_held)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    draw_without_present();
    const SDL_FRect cell = game->get_puzzle()->get_switchers()[0]->bounds();
    const SDL_FPoint on_cell{cell.x + 17.5f, cell.y + 22.5f};
    int attempts = game->get_run().round().attempts();
    for (const Uint8 button : {Uint8{0}, Uint8{32}, Uint8{33}, Uint8{200}, Uint8{255}}) {
        SCOPED_TRACE(static_cast<int>(button));
        send(*game, SDL_MOUSEBUTTONDOWN, on_cell, button);
        send(*game, SDL_MOUSEBUTTONUP, on_cell, button);
        EXPECT_EQ(game->get_run().round().attempts(), --attempts) << "the release is a click";
        send(*game, SDL_MOUSEMOTION, on_cell);
        EXPECT_EQ(game->get_puzzle()->get_switchers()[0]->highlight, Highlight::hover) << "no button stays held";
    }
}

}  // namespace
