#include "engine/media/font.hpp"
#include "game/assembly/make_game.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;
using screens_test::Step;

const char* const word_list = "screens/one_per_length.txt";

// The game's children by name, in order.
std::vector<std::string> shown_children(const Game::Words_puzzle& game)
{
    std::vector<std::string> names;
    for (const auto& child : game.get_children()) {
        if (child == game.get_play_ui())
            names.emplace_back("play_ui");
        else if (child == game.get_puzzle())
            names.emplace_back("puzzle");
        else if (child == game.get_game_over_menu())
            names.emplace_back("game_over_menu");
        else if (child == game.get_answer())
            names.emplace_back("answer");
        else if (child->id == "meaning") {
            // However many lines the meaning takes, it is one thing shown.
            if (names.empty() || names.back() != "meaning")
                names.emplace_back("meaning");
        } else if (child == game.get_main_menu())
            names.emplace_back("main_menu");
        else if (child == game.get_settings_menu())
            names.emplace_back("settings_menu");
        else
            names.emplace_back("unknown");
    }
    return names;
}

TEST_F(Game_test, construction_takes_the_screens_in_order_and_writes_attempts_and_best_score_only)
{
    screens_test::write_save_file("save.data", "12");
    use_word_list(word_list);
    start_game();
    // The play screen writes its numbers when it is built, after the first frame at the latest.
    const std::vector<std::string> made = {"make main_menu", "make game_over_menu", "make settings_menu",
                                           "make play_ui"};
    EXPECT_EQ(log, made);
    game->get_router().build();
    std::vector<std::string> expected = made;
    expected.insert(expected.end(), {"attempts=20", "best_score=12"});
    EXPECT_EQ(log, expected);
    // Score and level keep the layout's text until the first change.
    EXPECT_EQ(shown_value("score_panel", "score"), "0");
    EXPECT_EQ(shown_value("level_panel", "level"), "1");
}

struct Composition {
    const char* action;
    Screen screen;
    Game_state state;
    std::vector<std::string> children;
};

TEST_F(Game_test, the_first_frame_builds_the_screen_shown_and_the_screens_behind_it_follow_it)
{
    use_word_list(word_list);
    start_game();
    const auto& router = game->get_router();
    EXPECT_TRUE(router.is_built(Screen::main_menu));
    for (const Screen other : {Screen::play, Screen::settings, Screen::how_to_play, Screen::options, Screen::statistics})
        EXPECT_FALSE(router.is_built(other)) << static_cast<int>(other);
    ASSERT_TRUE(game->step(false));
    for (const Screen each : {Screen::play, Screen::main_menu, Screen::settings, Screen::how_to_play, Screen::options,
                              Screen::statistics})
        EXPECT_TRUE(router.is_built(each)) << static_cast<int>(each);
}

TEST_F(Game_test, a_click_before_the_screens_behind_are_built_plays_on_as_after)
{
    use_word_list(word_list);
    start_game();
    ASSERT_FALSE(game->get_router().is_built(Screen::play));
    // The pointer comes over the button first, as a first frame's events bring it.
    const SDL_FPoint over_play = screens_test::centre_of(*find_shown("play"));
    EXPECT_TRUE(game->point_at(over_play.x, over_play.y, false));
    click_on("play");
    ASSERT_EQ(game->screen(), Screen::play);
    ASSERT_TRUE(game->get_puzzle());
    const int attempts = game->get_run().round().attempts();
    click_switcher(0);
    EXPECT_EQ(game->get_run().round().attempts(), attempts - 1);
    EXPECT_EQ(shown_value("attempts_panel", "attempts"), std::to_string(attempts - 1));
}

TEST_F(Game_test, a_screen_built_after_a_resize_is_laid_out_for_the_new_size)
{
    use_word_list(word_list);
    // The first letter cell's width, a measure of the scale its word was made for.
    const auto puzzle_width = [this](bool built_first) {
        start_game();
        if (built_first)
            game->get_router().build();
        SDL_SetWindowSize(game->window.handle, 1280, 960);
        game->on_window_resized(1280, 960);
        game->get_router().build();
        const float width = game->get_puzzle()->get_switchers()[0]->placed_box().w;
        end_game();
        return width;
    };
    const float built_before = puzzle_width(true);
    ASSERT_GT(built_before, 44.0f) << "the cell grew with the window";
    EXPECT_FLOAT_EQ(puzzle_width(false), built_before);
}

TEST_F(Game_test, the_children_follow_the_screen_and_the_state)
{
    use_word_list(word_list);
    start_game();
    ASSERT_EQ(shown_children(*game), std::vector<std::string>{"main_menu"});

    const std::vector<std::string> playing = {"play_ui", "puzzle"};
    // A round that ends shows what its word means (every fixture word has a meaning).
    const std::vector<std::string> solved = {"play_ui", "puzzle", "meaning"};
    const std::vector<std::string> lost = {"play_ui", "puzzle", "game_over_menu", "answer", "meaning"};
    // One game walks through the rows: each starts where the one before left it.
    const Composition rows[] = {
        {"settings", Screen::settings, Game_state::not_started, {"settings_menu"}},
        {"back", Screen::main_menu, Game_state::not_started, {"main_menu"}},
        {"play", Screen::play, Game_state::playing, playing},
        {"switch", Screen::play, Game_state::playing, playing},
        {"menu", Screen::main_menu, Game_state::paused, {"main_menu"}},
        {"settings", Screen::settings, Game_state::paused, {"settings_menu"}},
        {"back", Screen::main_menu, Game_state::paused, {"main_menu"}},
        {"play", Screen::play, Game_state::playing, playing},
        {"solve", Screen::play, Game_state::completed, solved},
        {"elsewhere", Screen::play, Game_state::playing, playing},
        {"lose", Screen::play, Game_state::game_over, lost},
        {"elsewhere", Screen::play, Game_state::game_over, lost},
        {"menu", Screen::main_menu, Game_state::game_over, {"main_menu"}},
        {"settings", Screen::settings, Game_state::game_over, {"settings_menu"}},
        {"back", Screen::main_menu, Game_state::game_over, {"main_menu"}},
        {"play", Screen::play, Game_state::playing, playing},
    };
    for (const Composition& row : rows) {
        SCOPED_TRACE(row.action);
        perform(Step{row.action});
        ASSERT_EQ(game->screen(), row.screen);
        ASSERT_EQ(game->get_run().state(), row.state);
        EXPECT_EQ(shown_children(*game), row.children);
        for (const auto& child : game->get_children())
            EXPECT_EQ(child->layer, 0);
    }
}

TEST_F(Game_test, every_click_on_a_lost_word_builds_the_answer_line_anew)
{
    use_word_list(word_list);
    start_game();
    click_on("play");
    lose();
    const auto first = game->get_answer();
    ASSERT_TRUE(first);
    click_at(1.0f, 1.0f);
    EXPECT_NE(game->get_answer(), first);
    EXPECT_EQ(game->get_answer()->text(), "CAT");
}

struct Answer_case {
    const char* name;
    int puzzle_font_size;
    float cell_height;
    float answer_y;
};

TEST_F(Game_test, the_lost_word_is_answered_in_the_puzzles_columns_below_it_with_the_prefix_to_the_left)
{
    // RobotoMono-Medium is 53 pixels high at 40 points (the game's puzzle) and 48 at 36.
    const Answer_case cases[] = {{"the game's puzzle style", 40, 53.0f, 79.5f},
                                 {"cells 48 pixels high", 36, 48.0f, 72.0f}};
    const GE::Font answer_font("RobotoMono-Medium.ttf", 32);
    for (const Answer_case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Glyph_style style = Game::puzzle_style();
        style.font_size = c.puzzle_font_size;
        use_word_list(word_list);
        start_game(style);
        click_on("play");
        lose();

        const auto answer = game->get_answer();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->text(), "CAT");
        ASSERT_FLOAT_EQ(game->get_puzzle()->get_height(), c.cell_height);
        EXPECT_FLOAT_EQ(answer->get_y(), c.answer_y);

        draw_without_present();
        // In an 800 pixel wide window three 44 pixel cells 10 apart start at 324: the puzzle's
        // columns are 324, 378 and 432, and a letter's picture stands centred in its column.
        const float columns[] = {324.0f, 378.0f, 432.0f};
        const auto& switchers = game->get_puzzle()->get_switchers();
        ASSERT_EQ(switchers.size(), 2u);
        EXPECT_FLOAT_EQ(switchers[0]->bounds().x, columns[0]);
        EXPECT_FLOAT_EQ(switchers[1]->bounds().x, columns[2]);
        // On black, a fully covered pixel of colour (r, g, b, a) reads (r, g, b) * a / 255:
        // the prefix (200, 200, 200, 200) gives 157 grey, the letters (220, 100, 100, 220) 190, 86, 86.
        const auto expect_brightest = [&](const SDL_FRect& b, SDL_Color expected) {
            const SDL_Color p = screens_test::brightest_pixel(
                game->renderer.handle,
                SDL_Rect{static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w), static_cast<int>(b.h)});
            EXPECT_NEAR(p.r, expected.r, 3) << test::to_string(p);
            EXPECT_NEAR(p.g, expected.g, 3) << test::to_string(p);
            EXPECT_NEAR(p.b, expected.b, 3) << test::to_string(p);
        };
        const auto& cells = answer->cells();
        ASSERT_EQ(cells.size(), 3u);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE("cell " + std::to_string(i));
            const SDL_FRect b = cells[i]->bounds();
            EXPECT_FLOAT_EQ(b.x + b.w * 0.5f, columns[i] + 22.0f) << "centred in the column";
            // The answer's font is the 32-point one.
            EXPECT_FLOAT_EQ(b.h, static_cast<float>(TTF_FontHeight(answer_font.get())));
            expect_brightest(b, SDL_Color{190, 86, 86, 255});
        }
        // "WORD:" ends one spacing left of the first column, level with the letters.
        const auto prefix = answer->get_prefix();
        ASSERT_TRUE(prefix);
        const SDL_FRect p = prefix->absolute_rect();
        EXPECT_FLOAT_EQ(p.x + p.w, columns[0] - 10.0f);
        EXPECT_FLOAT_EQ(p.y, cells[0]->bounds().y);
        expect_brightest(p, SDL_Color{157, 157, 157, 255});
        end_game();
    }
}

}  // namespace
