#include "tests/screens/screens_support.hpp"
#include "tests/support/switcher_box.hpp"
#include "game/words/dictionary.hpp"
#include "game/rules/random_source.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;
using screens_test::Step;

// The tests count on its words: CAT at level 1, NOTE at level 2 and FRIENDSHIP at level 9.
const char* const word_list = "screens/one_per_length.txt";

Game::Dictionary load_words(const std::string& fixture)
{
    Game::Dictionary dictionary;
    Game::load_dictionary(test::fixture(fixture), dictionary, 10);
    return dictionary;
}

// What the game looked like just before the click of a transition.
struct Before {
    // Owning the old word keeps its address in use, so a new word cannot get the same address and
    // pass for the old one.
    std::shared_ptr<Game::Word> puzzle;
    // A copy of the letters, because a switch changes the same Word object in place.
    std::string text;
    int attempts;
    int score;
};

// reach leads to the starting point, which from_screen and from_state confirm before the click
// under test. effects holds the checks that go beyond screen and state, and is skipped when empty.
struct Transition {
    const char* name;
    std::vector<Step> reach;
    Screen from_screen;
    Game_state from_state;
    Step click;
    Screen to_screen;
    Game_state to_state;
    std::function<void(const Before&, Game_test&)> effects;
};

void same_word_goes_on(const Before& before, Game_test& t)
{
    EXPECT_EQ(t.game->get_puzzle(), before.puzzle);
    EXPECT_EQ(t.game->get_puzzle()->text(), before.text);
    EXPECT_EQ(t.game->get_run().round().attempts(), before.attempts);
}

void fresh_word(const Before& before, Game_test& t)
{
    EXPECT_NE(t.game->get_puzzle(), before.puzzle);
    EXPECT_EQ(t.game->get_puzzle()->get_switchers().size(), 2u);
    EXPECT_EQ(t.game->get_run().round().attempts(), 20);
    EXPECT_EQ(t.shown_value("attempts_panel", "attempts"), "20");
}

void new_game(const Before& before, Game_test& t)
{
    fresh_word(before, t);
    EXPECT_EQ(t.game->get_run().score(), 0);
    EXPECT_EQ(t.game->get_run().level(), 1);
    EXPECT_EQ(t.shown_value("score_panel", "score"), "0");
}

void nothing_else(const Before& before, Game_test& t)
{
    EXPECT_EQ(t.game->get_puzzle(), before.puzzle);
    EXPECT_EQ(t.game->get_run().round().attempts(), before.attempts);
    EXPECT_EQ(t.game->get_run().score(), before.score);
}

// GoogleTest finds this by argument-dependent lookup. Without it, a failing row would be printed
// as raw bytes.
void PrintTo(const Transition& row, std::ostream* out) { *out << row.name; }

class Transition_test : public Game_test, public ::testing::WithParamInterface<Transition> {};

TEST_P(Transition_test, moves_between_screens_and_states)
{
    const Transition& row = GetParam();
    use_word_list(word_list);
    start_game();
    perform(row.reach);
    ASSERT_EQ(game->screen(), row.from_screen);
    ASSERT_EQ(game->get_run().state(), row.from_state);

    const Before before{game->get_puzzle(), game->get_puzzle()->text(), game->get_run().round().attempts(), game->get_run().score()};
    const bool running = perform(row.click);

    EXPECT_EQ(game->screen(), row.to_screen);
    EXPECT_EQ(game->get_run().state(), row.to_state);
    EXPECT_EQ(running, row.to_state != Game_state::quit);
    if (row.effects)
        row.effects(before, *this);
}

// first is taken by value, so a shared list such as lost_after_one_point can be extended without
// being changed itself.
std::vector<Step> then(std::vector<Step> first, const std::vector<Step>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The score is 1 when the word is lost, so a new game has something to reset.
const std::vector<Step> lost_after_one_point = {{"play"}, {"solve"}, {"elsewhere"}, {"lose"}};

const Transition transitions[] = {
    {"play_at_start_plays_the_prepared_word", {}, Screen::main_menu, Game_state::not_started, {"play"}, Screen::play,
     Game_state::playing, same_word_goes_on},
    {"play_when_paused_resumes_the_word", {{"play"}, {"switch"}, {"menu"}}, Screen::main_menu, Game_state::paused,
     {"play"}, Screen::play, Game_state::playing,
     [](const Before& before, Game_test& t) {
         same_word_goes_on(before, t);
         EXPECT_EQ(t.game->get_run().round().attempts(), 19);
     }},
    {"play_after_a_lost_word_starts_a_new_game", then(lost_after_one_point, {{"menu"}}), Screen::main_menu,
     Game_state::game_over, {"play"}, Screen::play, Game_state::playing, new_game},
    {"settings_at_start", {}, Screen::main_menu, Game_state::not_started, {"settings"}, Screen::settings,
     Game_state::not_started, nothing_else},
    {"settings_when_paused", {{"play"}, {"menu"}}, Screen::main_menu, Game_state::paused, {"settings"},
     Screen::settings, Game_state::paused, nothing_else},
    {"settings_after_a_lost_word", then(lost_after_one_point, {{"menu"}}), Screen::main_menu, Game_state::game_over,
     {"settings"}, Screen::settings, Game_state::game_over, nothing_else},
    {"exit_at_start", {}, Screen::main_menu, Game_state::not_started, {"exit"}, Screen::main_menu, Game_state::quit,
     nothing_else},
    {"exit_when_paused", {{"play"}, {"menu"}}, Screen::main_menu, Game_state::paused, {"exit"}, Screen::main_menu,
     Game_state::quit, nothing_else},
    {"back_from_settings", {{"play"}, {"menu"}, {"settings"}}, Screen::settings, Game_state::paused, {"back"},
     Screen::main_menu, Game_state::paused, nothing_else},
    {"switch_costs_an_attempt", {{"play"}}, Screen::play, Game_state::playing, {"switch"}, Screen::play,
     Game_state::playing,
     [](const Before& before, Game_test& t) {
         EXPECT_EQ(t.game->get_puzzle(), before.puzzle);
         EXPECT_NE(t.game->get_puzzle()->text(), before.text);
         EXPECT_EQ(t.game->get_run().round().attempts(), 19);
         EXPECT_EQ(t.shown_value("attempts_panel", "attempts"), "19");
     }},
    {"switch_that_spells_the_word_completes_it", {{"play"}, {"switch"}}, Screen::play, Game_state::playing,
     {"switch last"}, Screen::play, Game_state::completed,
     [](const Before& before, Game_test& t) {
         EXPECT_EQ(t.game->get_run().score(), 1);
         EXPECT_EQ(t.shown_value("score_panel", "score"), "1");
         EXPECT_EQ(t.game->get_run().round().attempts(), 18);
         // Shown plainly from now on: fixed letters only.
         EXPECT_NE(t.game->get_puzzle(), before.puzzle);
         EXPECT_TRUE(t.game->get_puzzle()->get_switchers().empty());
         EXPECT_EQ(t.game->get_puzzle()->text(), t.game->get_word());
     }},
    {"last_attempt_without_the_word_loses_it", {{"play"}, {"switch", 19}}, Screen::play, Game_state::playing,
     {"switch"}, Screen::play, Game_state::game_over,
     [](const Before&, Game_test& t) {
         EXPECT_EQ(t.game->get_run().round().attempts(), 0);
         EXPECT_EQ(t.shown_value("attempts_panel", "attempts"), "0");
         const auto& shown = t.game->get_children();
         EXPECT_NE(std::find(shown.begin(), shown.end(), t.game->get_game_over_menu()), shown.end());
     }},
    {"any_click_after_a_solved_word_brings_the_next", {{"play"}, {"solve"}}, Screen::play, Game_state::completed,
     {"elsewhere"}, Screen::play, Game_state::playing,
     [](const Before& before, Game_test& t) {
         fresh_word(before, t);
         EXPECT_EQ(t.game->get_run().score(), 1);
     }},
    {"play_again_starts_a_new_game", lost_after_one_point, Screen::play, Game_state::game_over, {"play_again"},
     Screen::play, Game_state::playing, new_game},
    {"exit_after_a_lost_word", lost_after_one_point, Screen::play, Game_state::game_over, {"exit"}, Screen::play,
     Game_state::quit, nothing_else},
    {"menu_while_playing_pauses", {{"play"}, {"switch"}}, Screen::play, Game_state::playing, {"menu"},
     Screen::main_menu, Game_state::paused, same_word_goes_on},
    {"menu_after_a_solved_word_makes_the_next_word_first", {{"play"}, {"solve"}}, Screen::play,
     Game_state::completed, {"menu"}, Screen::main_menu, Game_state::paused, fresh_word},
    {"menu_after_a_lost_word_keeps_it_lost", lost_after_one_point, Screen::play, Game_state::game_over, {"menu"},
     Screen::main_menu, Game_state::game_over, nothing_else},
};

// The row names become part of the test names, so they must be unique and may use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Words_puzzle, Transition_test, ::testing::ValuesIn(transitions),
                         [](const ::testing::TestParamInfo<Transition>& param_info) { return param_info.param.name; });

TEST_F(Game_test, the_first_word_has_three_letters_two_switchers_and_twenty_attempts)
{
    // The real word list, and a saved best score that must not change the first word.
    screens_test::write_save_file("save.data", "37");
    start_game();

    EXPECT_EQ(game->get_word().size(), 3u);
    EXPECT_EQ(game->get_puzzle()->cells().size(), 3u);
    EXPECT_EQ(game->get_puzzle()->get_switchers().size(), 2u);
    EXPECT_EQ(game->get_run().round().attempts(), 20);
    EXPECT_EQ(game->get_run().level(), 1);
    EXPECT_EQ(game->get_run().best_score(), 37);
    EXPECT_EQ(game->screen(), Screen::main_menu);
    EXPECT_EQ(game->get_run().state(), Game_state::not_started);
}

TEST_F(Game_test, solving_with_the_last_attempt_counts_as_solved)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    // The first switcher cycles A, C, B: 19 clicks leave it on C while the last still shows A.
    perform({"switch", 19});
    ASSERT_EQ(game->get_run().state(), Game_state::playing);
    ASSERT_EQ(game->get_run().round().attempts(), 1);

    click_last_switcher();
    EXPECT_EQ(game->get_run().state(), Game_state::completed);
    EXPECT_EQ(game->get_run().score(), 1);
    EXPECT_EQ(game->get_run().round().attempts(), 0);
    EXPECT_EQ(shown_value("attempts_panel", "attempts"), "0");

    click_at(1.0f, 1.0f);
    EXPECT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(shown_value("attempts_panel", "attempts"), "20");
}

TEST_F(Game_test, the_fifth_solved_word_raises_the_level_and_the_next_word_is_longer)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    for (int solved = 1; solved <= 4; ++solved) {
        solve();
        click_at(1.0f, 1.0f);
        ASSERT_EQ(game->get_word(), "CAT");
    }
    EXPECT_EQ(game->get_run().level(), 1);
    // Only a score that reaches a multiple of 5 writes the level.
    const auto level_writes = [this] {
        return std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.starts_with("level="); });
    };
    EXPECT_EQ(level_writes(), 0);

    solve();
    EXPECT_EQ(game->get_run().score(), 5);
    EXPECT_EQ(game->get_run().level(), 2);
    EXPECT_EQ(shown_value("level_panel", "level"), "2");
    // The level takes effect with the next word, not the solved one.
    EXPECT_EQ(game->get_puzzle()->text(), "CAT");

    click_at(1.0f, 1.0f);
    EXPECT_EQ(game->get_word(), "NOTE");
    EXPECT_EQ(game->get_puzzle()->cells().size(), 4u);
    EXPECT_EQ(game->get_puzzle()->get_switchers().size(), 2u);
    EXPECT_EQ(game->get_run().round().attempts(), 20);
}

TEST_F(Game_test, at_score_45_the_level_stays_9_but_is_shown_again)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    for (int solved = 1; solved <= 44; ++solved) {
        solve();
        click_at(1.0f, 1.0f);
    }
    ASSERT_EQ(game->get_run().level(), 9);
    ASSERT_EQ(game->get_word(), "FRIENDSHIP");
    EXPECT_EQ(game->get_puzzle()->get_switchers().size(), 4u);
    EXPECT_EQ(game->get_run().round().attempts(), 40);
    ASSERT_EQ(std::count(log.begin(), log.end(), "level=9"), 1);

    log.clear();
    solve();
    EXPECT_EQ(game->get_run().score(), 45);
    EXPECT_EQ(game->get_run().level(), 9);
    EXPECT_EQ(std::count(log.begin(), log.end(), "level=9"), 1);
    EXPECT_EQ(shown_value("level_panel", "level"), "9");
}

TEST_F(Game_test, a_click_that_misses_every_switcher_costs_nothing)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    game->draw();
    const auto& cells = game->get_puzzle()->cells();
    const SDL_FRect first = test::switcher_box(*game->get_puzzle()->get_switchers()[0]);
    const SDL_FRect fixed = cells[1]->bounds();
    struct Miss {
        const char* name;
        float x, y;
    };
    const Miss misses[] = {
        {"the fixed letter", fixed.x + fixed.w * 0.5f, fixed.y + fixed.h * 0.5f},
        {"the gap after the first switcher", first.x + first.w + 5.0f, first.y + first.h * 0.5f},
        {"just below the first switcher's box", first.x + first.w * 0.5f, first.y + first.h},
        {"the top-left corner", 1.0f, 1.0f},
    };
    const std::string text = game->get_puzzle()->text();
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.name);
        log.clear();
        click_at(miss.x, miss.y);
        EXPECT_EQ(game->get_run().state(), Game_state::playing);
        EXPECT_EQ(game->get_run().round().attempts(), 20);
        EXPECT_EQ(game->get_puzzle()->text(), text);
        EXPECT_TRUE(log.empty()) << log.front();
    }
}

TEST_F(Game_test, menu_after_a_solved_word_then_play_shows_the_next_word_with_full_attempts)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    solve();
    click_on("menu");
    const auto next = game->get_puzzle();
    ASSERT_FALSE(next->get_switchers().empty());

    click_on("play");
    EXPECT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(game->get_puzzle(), next);
    EXPECT_EQ(game->get_run().round().attempts(), 20);
    EXPECT_EQ(shown_value("attempts_panel", "attempts"), "20");
    const auto& shown = game->get_children();
    EXPECT_NE(std::find(shown.begin(), shown.end(), next), shown.end());
}

TEST_F(Game_test, the_click_that_opens_the_play_screen_is_offered_to_the_overlay_too)
{
    main_menu_layout = test::fixture("screens/main_menu_play_over_menu.xml");
    use_word_list(word_list);
    start_game();
    const auto play = find_shown("play");
    ASSERT_TRUE(play);
    const SDL_FPoint p = screens_test::centre_of(*play);
    ASSERT_TRUE(game->get_play_ui()->get_child("menu")->hit_test(p.x, p.y));

    click_at(p.x, p.y);
    // "play" opened the play screen, whose "menu" took the same click back to the main menu.
    EXPECT_EQ(game->screen(), Screen::main_menu);
    EXPECT_EQ(game->get_run().state(), Game_state::paused);
}

// Two points, then the word is lost.
const std::vector<Step> lost_with_two_points = {{"play"}, {"solve"}, {"elsewhere"}, {"solve"}, {"elsewhere"},
                                                {"lose"}};

// The two expected values tell apart what the click on exit has written by the time it returns and
// what is written when the game object is destroyed.
struct Leaving {
    const char* name;
    const char* saved_before;  // nullptr: no save.data
    std::vector<Step> before_the_end;
    std::vector<Step> leave;
    const char* saved_on_leaving;  // nullptr: still no save.data
    const char* saved_after_destruction;
};

TEST_F(Game_test, the_best_score_is_saved_when_the_game_ends)
{
    const Leaving cases[] = {
        // The solved words that beat the best have saved it already.
        {"exit after a lost game", nullptr, lost_with_two_points, {{"exit"}}, "2", "2"},
        {"exit after a lost game below the best", "5", lost_with_two_points, {{"exit"}}, "5", "5"},
        {"closing the window while playing", nullptr, {{"play"}, {"solve"}, {"elsewhere"}, {"solve"}}, {}, "2",
         "2"},
    };
    for (const Leaving& c : cases) {
        SCOPED_TRACE(c.name);
        screens_test::forget_saves();
        if (c.saved_before)
            screens_test::write_save_file("save.data", c.saved_before);
        use_word_list(word_list);
        start_game();
        perform(c.before_the_end);
        ASSERT_EQ(game->get_run().score(), 2);

        const bool running = perform(c.leave);
        if (!c.leave.empty()) {
            EXPECT_FALSE(running);
        }
        const auto on_leaving = screens_test::read_save_file("save.data");
        if (c.saved_on_leaving)
            EXPECT_EQ(on_leaving, c.saved_on_leaving);
        else
            EXPECT_FALSE(on_leaving) << *on_leaving;

        end_game();
        EXPECT_EQ(screens_test::read_save_file("save.data"), c.saved_after_destruction);
    }
}

// start leads from the lost word into the new game. saved is expected in the file, in the game and
// on the panel alike, and writes is the complete log of those steps.
struct New_game_after_loss {
    const char* name;
    const char* saved_before;
    std::vector<Step> start;
    const char* saved;
    std::vector<std::string> writes;
};

void PrintTo(const New_game_after_loss& row, std::ostream* out) { *out << row.name; }

class New_game_test : public Game_test, public ::testing::WithParamInterface<New_game_after_loss> {};

TEST_P(New_game_test, saves_a_beaten_best_score_before_resetting_and_writes_the_displays_in_order)
{
    const New_game_after_loss& row = GetParam();
    if (row.saved_before)
        screens_test::write_save_file("save.data", row.saved_before);
    use_word_list(word_list);
    start_game();
    perform(lost_with_two_points);

    log.clear();
    perform(row.start);
    ASSERT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(screens_test::read_save_file("save.data"), row.saved);
    EXPECT_EQ(std::to_string(game->get_run().best_score()), row.saved);
    EXPECT_EQ(shown_value("best_score_panel", "best_score"), row.saved);
    EXPECT_EQ(game->get_run().score(), 0);
    EXPECT_EQ(game->get_run().level(), 1);
    // The new word's attempts, then score and level; a beaten best score comes first.
    EXPECT_EQ(log, row.writes);
}

// With a score of 2 against a saved 5 nothing is beaten, so the last row expects no best_score
// entry at all.
const New_game_after_loss new_games[] = {
    {"play_again_after_beating_the_best", nullptr, {{"play_again"}}, "2",
     {"best_score=2", "attempts=20", "score=0", "level=1"}},
    {"play_in_the_main_menu_after_beating_the_best", nullptr, {{"menu"}, {"play"}}, "2",
     {"best_score=2", "attempts=20", "score=0", "level=1"}},
    {"play_again_below_the_best", "5", {{"play_again"}}, "5", {"attempts=20", "score=0", "level=1"}},
};

INSTANTIATE_TEST_SUITE_P(Words_puzzle, New_game_test, ::testing::ValuesIn(new_games),
                         [](const ::testing::TestParamInfo<New_game_after_loss>& param_info) {
                             return param_info.param.name;
                         });

// target is the element the pointer is moved to. screen and state are expected after the event,
// and button has no meaning for the key event.
struct Mouse_event {
    const char* name;
    Uint32 type;
    Uint8 button;
    const char* target;
    Screen screen;
    Game_state state;
};

TEST_F(Game_test, a_release_of_any_mouse_button_is_a_click_where_the_pointer_is)
{
    use_word_list(word_list);
    start_game();
    // One game walks through the cases: each starts where the one before left it.
    const Mouse_event events[] = {
        {"left press", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, "play", Screen::main_menu, Game_state::not_started},
        {"left release", SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, "play", Screen::play, Game_state::playing},
        {"middle release", SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, "menu", Screen::main_menu, Game_state::paused},
        {"key release", SDL_KEYUP, 0, "play", Screen::main_menu, Game_state::paused},
        {"right release", SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, "play", Screen::play, Game_state::playing},
    };
    for (const Mouse_event& e : events) {
        SCOPED_TRACE(e.name);
        const auto target = find_shown(e.target);
        ASSERT_TRUE(target);
        const SDL_FPoint p = screens_test::centre_of(*target);
        SDL_WarpMouseInWindow(game->window.handle, static_cast<int>(p.x), static_cast<int>(p.y));

        SDL_Event event{};
        event.type = e.type;
        if (e.type == SDL_KEYUP) {
            event.key.keysym.sym = SDLK_RETURN;
        } else {
            event.button.button = e.button;
            // The event's own position is wrong on purpose: the pointer's position counts.
            event.button.x = 1;
            event.button.y = 1;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
        // One batch: the event, then the quit that ends the loop after one frame.
        game->run();

        EXPECT_EQ(game->screen(), e.screen);
        EXPECT_EQ(game->get_run().state(), e.state);
    }
}

}  // namespace

namespace {

// A button release as SDL reports it, `clicks` being its place in a run of quick clicks, at
// `timestamp` SDL ticks.
bool release_at(Game_test& t, SDL_FPoint p, Uint8 clicks, Uint32 timestamp = 0)
{
    SDL_WarpMouseInWindow(t.game->window.handle, static_cast<int>(p.x), static_cast<int>(p.y));
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = clicks;
    event.button.timestamp = timestamp;
    const bool running = t.game->handle_event(event);
    // Quick clicks still come a frame or more apart, and a frame lays the word's cells out.
    t.game->draw();
    return running;
}

SDL_FPoint centre_of_switcher(Game_test& t, std::size_t index)
{
    t.game->draw();
    const SDL_FRect cell = t.game->get_puzzle()->get_switchers()[index]->bounds();
    return SDL_FPoint{cell.x + 17.5f, cell.y + 22.5f};
}

struct Double_click {
    const char* name;
    std::vector<Step> reach;
    // Where both clicks land.
    std::function<SDL_FPoint(Game_test&)> where;
    Screen screen;
    Game_state state;
    int attempts;
};

void PrintTo(const Double_click& row, std::ostream* out) { *out << row.name; }

class Double_click_test : public Game_test, public ::testing::WithParamInterface<Double_click> {};

TEST_P(Double_click_test, the_second_click_counts_only_when_the_first_changed_nothing)
{
    const Double_click& row = GetParam();
    use_word_list(word_list);
    start_game();
    perform(row.reach);
    const SDL_FPoint p = row.where(*this);

    EXPECT_TRUE(release_at(*this, p, 1));
    EXPECT_TRUE(release_at(*this, p, 2));
    // A third quick click belongs to the same run.
    EXPECT_TRUE(release_at(*this, p, 3));

    EXPECT_EQ(game->screen(), row.screen);
    EXPECT_EQ(game->get_run().state(), row.state);
    EXPECT_EQ(game->get_run().round().attempts(), row.attempts);
}

SDL_FPoint centre_of_shown(Game_test& t, const char* id)
{
    const auto target = t.find_shown(id);
    if (!target) {
        ADD_FAILURE() << id << " is not shown";
        return SDL_FPoint{0.0f, 0.0f};
    }
    return screens_test::centre_of(*target);
}

// A point low on the main menu's "play" that the first word's first switcher covers on the play
// screen; the word is left paused, as it was.
SDL_FPoint play_over_a_switcher(Game_test& t)
{
    t.click_on("play");
    // The cells get their positions when the word is drawn.
    t.game->draw();
    const SDL_FRect cell = t.game->get_puzzle()->get_switchers()[0]->bounds();
    t.click_on("menu");
    const SDL_FPoint p{cell.x + cell.w * 0.5f, cell.y + 2.0f};
    const SDL_FRect play = t.find_shown("play")->absolute_rect();
    EXPECT_TRUE(t.find_shown("play")->hit_test(p.x, p.y))
        << "the layouts no longer overlap: play " << play.x << "," << play.y << " " << play.w << "x" << play.h
        << ", switcher at " << p.x << "," << p.y;
    return p;
}

const Double_click double_clicks[] = {
    {"back_in_the_settings_does_not_go_on_to_exit", {{"settings"}},
     [](Game_test& t) { return centre_of_shown(t, "back"); }, Screen::main_menu, Game_state::not_started, 20},
    {"play_does_not_go_on_to_a_switcher", {}, play_over_a_switcher, Screen::play, Game_state::playing, 20},
    // The next word is the same word again (one word per length, random values 0).
    {"a_solved_word_s_next_word_keeps_its_attempts", {{"play"}},
     [](Game_test& t) {
         const SDL_FPoint p = centre_of_switcher(t, 0);
         t.solve();
         return p;
     },
     Screen::play, Game_state::playing, 20},
    {"a_switcher_steps_once_per_click", {{"play"}}, [](Game_test& t) { return centre_of_switcher(t, 0); },
     Screen::play, Game_state::playing, 17},
};

INSTANTIATE_TEST_SUITE_P(Words_puzzle, Double_click_test, ::testing::ValuesIn(double_clicks),
                         [](const ::testing::TestParamInfo<Double_click>& param_info) {
                             return param_info.param.name;
                         });

TEST_F(Game_test, after_an_ignored_double_click_the_next_single_click_counts)
{
    use_word_list(word_list);
    start_game();
    click_on("settings");
    const SDL_FPoint back = centre_of_shown(*this, "back");
    release_at(*this, back, 1);
    release_at(*this, back, 2);
    ASSERT_EQ(game->screen(), Screen::main_menu);

    EXPECT_TRUE(release_at(*this, centre_of_shown(*this, "settings"), 1));
    EXPECT_EQ(game->screen(), Screen::settings);
}

TEST_F(Game_test, quick_clicks_after_a_solve_lose_only_the_rest_of_the_double_click)
{
    // SDL counts quick clicks from click to click; the solving click begins the run at 1000 ms.
    struct Run {
        const char* name;
        std::vector<Uint32> after_ms;  // the later clicks of the run, after the solving one
        Game_state state;
    };
    const Run runs[] = {
        {"the second click of the double click is dropped", {270}, Game_state::completed},
        {"the third, past the double-click time, brings the next word", {270, 540}, Game_state::playing},
        {"a slow second click counts", {600}, Game_state::playing},
        {"nineteen clicks 0.27 s apart", {270, 540, 810, 1080, 1350, 1620, 1890, 2160, 2430, 2700, 2970, 3240,
                                          3510, 3780, 4050, 4320, 4590, 4860}, Game_state::playing},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        use_word_list(word_list);
        start_game();
        click_on("play");
        const auto& switchers = game->get_puzzle()->get_switchers();
        // Every switcher but the last gets its right letter; the last click, quick, solves.
        for (std::size_t i = 0; i + 1 < switchers.size(); ++i)
            click_switcher(i);
        const SDL_FPoint last = centre_of_switcher(*this, switchers.size() - 1);
        release_at(*this, last, 1, 1000);
        ASSERT_EQ(game->get_run().state(), Game_state::completed);
        Uint8 clicks = 1;
        for (const Uint32 ms : run.after_ms)
            release_at(*this, SDL_FPoint{10.0f, 300.0f}, ++clicks, 1000 + ms);
        EXPECT_EQ(game->get_run().state(), run.state);
        EXPECT_EQ(game->get_run().score(), 1);
        end_game();
        screens_test::forget_kept_game();
    }
}

TEST_F(Game_test, a_puzzle_never_starts_spelling_a_listed_word)
{
    // The random source is 0 throughout, unless a case picks another word first: every switcher
    // then shows A at the start, so these starts spell a listed word.
    struct Deal {
        const char* name;
        const char* word_list;
        int word_index;  // the random value that draws the word
        const char* hidden;
    };
    const Deal deals[] = {
        {"the hidden word itself", "screens/hidden_word_at_the_start.txt", 0, "ABA"},
        {"another listed word", "screens/other_word_at_the_start.txt", 1, "BOB"},
    };
    for (const Deal& deal : deals) {
        SCOPED_TRACE(deal.name);
        use_word_list(deal.word_list);
        start_game();
        click_on("play");
        int drawn = 0;
        game->get_run().random().replace([&] { return drawn++ == 0 ? deal.word_index : 0; });
        game->get_router().apply(Game::Next_word{});
        game->compose();
        game->get_run().random().replace([] { return 0; });
        EXPECT_EQ(game->get_word(), deal.hidden);
        const std::string start = game->get_puzzle()->text();
        EXPECT_NE(start, "ABA");
        EXPECT_NE(start, "AOA");
        EXPECT_FALSE(Game::spells_a_word(start, game->get_word(), load_words(deal.word_list))) << start;
        EXPECT_EQ(game->get_run().state(), Game_state::playing);
        EXPECT_EQ(game->get_run().round().attempts(), 20);
        // Still solvable by clicking: each switcher holds the right letter.
        solve();
        EXPECT_EQ(game->get_run().state(), Game_state::completed);
        end_game();
    }
}

TEST_F(Game_test, with_the_real_word_list_no_start_of_many_spells_a_word)
{
    start_game();
    game->get_run().random().replace({});
    game->get_run().random().seed(2027);
    Game::Dictionary dictionary;
    Game::load_dictionary("dictionary.txt", dictionary, 10);
    for (int deal = 0; deal < 300; ++deal) {
        game->get_run().set_level(1 + deal % 9);
        game->get_router().apply(Game::Next_word{});
        ASSERT_FALSE(Game::spells_a_word(game->get_puzzle()->text(), game->get_word(), dictionary))
            << game->get_puzzle()->text() << " for " << game->get_word();
    }
}

}  // namespace
