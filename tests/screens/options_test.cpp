#include "engine/media/sound.hpp"
#include "engine/persistence/settings.hpp"
#include "game/core/sounds.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/core/palette.hpp"
#include "game/screens/options_menu.hpp"
#include "game/screens/play_screen.hpp"
#include "game/words/word.hpp"
#include "tests/screens/screens_support.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/portable.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Game::Screen;
using Game::Switch_direction;
using screens_test::Game_test;

TEST(Options_test, each_option_steps_through_its_values_both_ways_and_wraps)
{
    const struct {
        const char* id;
        Switch_direction direction;
        const char* before;
        const char* after;
    } cases[] = {
        {"sound", Switch_direction::forward, "Sound: On", "Sound: Off"},
        {"sound", Switch_direction::backward, "Sound: On", "Sound: Off"},
        {"effects_volume", Switch_direction::forward, "Effects volume: 100 %", "Effects volume: 0 %"},
        {"effects_volume", Switch_direction::backward, "Effects volume: 100 %", "Effects volume: 90 %"},
        {"palette", Switch_direction::forward, "Colours: Standard", "Colours: Blue-orange"},
        {"motion", Switch_direction::backward, "Motion: Full", "Motion: Reduced"},
        {"difficulty", Switch_direction::forward, "Difficulty: Normal", "Difficulty: Hard"},
        {"difficulty", Switch_direction::backward, "Difficulty: Normal", "Difficulty: Relaxed"},
        {"text_size", Switch_direction::forward, "Text size: 100 %", "Text size: 125 %"},
        {"text_size", Switch_direction::backward, "Text size: 100 %", "Text size: 200 %"},
        // Each language by its own name, in Latin-1 as the labels draw it.
        {"language", Switch_direction::forward, "Language: English", "Language: Deutsch"},
        {"language", Switch_direction::backward, "Language: English", "Language: Espa\xF1ol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.direction == Switch_direction::forward ? " forward" : " backward"));
        GE::Settings settings;
        EXPECT_EQ(Game::option_caption(c.id, settings), c.before);
        Game::step_option(c.id, settings, c.direction);
        EXPECT_EQ(Game::option_caption(c.id, settings), c.after);
        const auto captions = Game::option_captions(c.id);
        EXPECT_NE(std::find(captions.begin(), captions.end(), c.after), captions.end()) << "its glyphs are checked";
    }
    GE::Settings settings;
    settings.effects_volume = 0;
    Game::step_option("effects_volume", settings, Switch_direction::backward);
    EXPECT_EQ(settings.effects_volume, 100);
    EXPECT_EQ(Game::option_captions("effects_volume").size(), 11u);
    EXPECT_EQ(Game::option_captions("difficulty").size(), 3u);
    EXPECT_EQ(Game::option_captions("text_size").size(), 4u);
    EXPECT_EQ(Game::option_captions("language").size(), 4u);
    EXPECT_EQ(Game::option_caption("speed", settings), "");
}

// Reached from the settings, every option is saved with the click and in force at once.
TEST_F(Game_test, an_option_is_saved_and_applied_with_the_click)
{
    start_game();
    ASSERT_TRUE(click_on("settings"));
    ASSERT_TRUE(click_on("options"));
    ASSERT_EQ(game->screen(), Screen::options);
    const auto saved_line = [](const std::string& line) {
        const auto file = screens_test::read_save_file("settings.data");
        return file && file->find(line) != std::string::npos;
    };

    ASSERT_TRUE(click_on("difficulty"));
    EXPECT_TRUE(saved_line("difficulty hard"));
    // Before the first game the new difficulty deals the word again: COT's two switchers, 6 each.
    EXPECT_EQ(game->get_run().difficulty(), Game::Difficulty::hard);
    EXPECT_EQ(game->get_run().round().attempts(), 12);

    ASSERT_TRUE(click_on("effects_volume"));
    EXPECT_TRUE(saved_line("effects_volume 0"));
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    // A right click goes back.
    screens_test::send(*game, SDL_MOUSEBUTTONUP, screens_test::centre_of(*find_shown("effects_volume")),
                       SDL_BUTTON_RIGHT);
    EXPECT_TRUE(saved_line("effects_volume 100"));
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);

    {
        const test::Paused_audio paused;
        // The click that switches the sound off is still heard; the one after it is not.
        ASSERT_TRUE(click_on("sound"));
        EXPECT_TRUE(saved_line("sound off"));
        const std::size_t heard = test::playing_chunks().size();
        game->get_sounds().play_switch();
        EXPECT_EQ(test::playing_chunks().size(), heard) << "sound off plays nothing";
        ASSERT_TRUE(click_on("sound"));
        game->get_sounds().play_switch();
        EXPECT_EQ(test::playing_chunks().size(), heard + 1) << "the switch; the click came while off";
    }

    ASSERT_TRUE(click_on("motion"));
    EXPECT_EQ(services.settings.motion, GE::Motion::reduced);
    EXPECT_EQ(game->get_play_screen()->motion(), GE::Motion::reduced) << "what the play screen animates by";
    ASSERT_TRUE(click_on("back"));
    ASSERT_TRUE(click_on("back"));
    ASSERT_TRUE(click_on("play"));
    solve();
    EXPECT_FALSE(game->get_play_screen()->get_wave().moving()) << "reduced motion: the solved word stands still at once";
    ASSERT_TRUE(click_on("menu"));
    ASSERT_TRUE(click_on("settings"));
    ASSERT_TRUE(click_on("options"));
    EXPECT_TRUE(saved_line("motion reduced"));

    ASSERT_TRUE(click_on("back"));
    EXPECT_EQ(game->screen(), Screen::settings);
    end_game();
}

// The text size is saved with the click and every screen is built again in it at once: the
// options' own title, the main menu's buttons and the play overlay grow; four clicks come back to
// 100 %, and the size saved is the one the next start opens with.
TEST_F(Game_test, the_text_size_is_saved_and_every_screen_grows_with_the_click)
{
    start_game();
    ASSERT_TRUE(click_on("settings"));
    ASSERT_TRUE(click_on("options"));
    const auto font_size = [this](const std::string& id) {
        const auto found = screens_test::find_descendant(*game, id);
        if (const auto label = std::dynamic_pointer_cast<GE::Label>(found))
            return label->get_font()->get_size();
        if (const auto button = std::dynamic_pointer_cast<GE::Button>(found))
            return button->get_label()->get_font()->get_size();
        return 0;
    };
    const auto menu_button_size = [this] {
        const auto panel = game->get_main_menu()->get_child_as<GE::Display_object_container>("buttons_panel");
        return panel->get_child_as<GE::Button>("play")->get_label()->get_font()->get_size();
    };
    const auto hud_size = [this] {
        const auto panel = game->get_play_ui()->get_child_as<GE::Display_object_container>("score_panel");
        return panel->get_child_as<GE::Label>("score")->get_font()->get_size();
    };
    ASSERT_EQ(font_size("note"), 20);
    ASSERT_EQ(menu_button_size(), 28);
    ASSERT_EQ(hud_size(), 24);
    const struct {
        const char* saved;
        int note;
        int menu_button;
        int hud;
    } steps[] = {
        {"text_size 125", 25, 35, 26}, {"text_size 150", 28, 40, 26}, {"text_size 200", 28, 40, 26},
        {"text_size 100", 20, 28, 24},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.saved);
        ASSERT_TRUE(click_on("text_size"));
        const auto file = screens_test::read_save_file("settings.data");
        ASSERT_TRUE(file);
        EXPECT_NE(file->find(step.saved), std::string::npos);
        EXPECT_EQ(game->screen(), Screen::options);
        EXPECT_EQ(font_size("note"), step.note) << "the options screen itself";
        EXPECT_EQ(menu_button_size(), step.menu_button) << "the main menu";
        EXPECT_EQ(hud_size(), step.hud) << "the play overlay";
    }
    ASSERT_TRUE(click_on("text_size"));
    end_game();
    // A new start reads the file afresh.
    services.settings = GE::Settings{};
    services.settings.load(services.saves);
    start_game();
    EXPECT_EQ(services.settings.text_size, 125);
    EXPECT_EQ(menu_button_size(), 35) << "the saved size from the start";
    end_game();
}

TEST_F(Game_test, a_difficulty_chosen_during_a_game_holds_from_the_next_one)
{
    start_game();
    ASSERT_TRUE(click_on("play"));
    ASSERT_TRUE(click_on("menu"));
    ASSERT_TRUE(click_on("settings"));
    ASSERT_TRUE(click_on("options"));
    ASSERT_TRUE(click_on("difficulty"));
    ASSERT_TRUE(click_on("difficulty"));
    EXPECT_EQ(services.settings.difficulty, "relaxed");
    EXPECT_EQ(game->get_run().difficulty(), Game::Difficulty::normal) << "the paused game keeps its rules";
    ASSERT_TRUE(click_on("back"));
    ASSERT_TRUE(click_on("back"));
    ASSERT_TRUE(click_on("play"));
    lose();
    ASSERT_TRUE(click_on("play_again"));
    EXPECT_EQ(game->get_run().difficulty(), Game::Difficulty::relaxed);
    EXPECT_EQ(game->get_run().round().attempts(), 30);
    end_game();
}

TEST_F(Game_test, the_saved_difficulty_and_sound_are_in_force_from_the_start)
{
    services.settings.difficulty = "relaxed";
    services.settings.effects_volume = 50;
    start_game();
    EXPECT_EQ(game->get_run().difficulty(), Game::Difficulty::relaxed);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    end_game();
}

}  // namespace

namespace {

SDL_KeyboardEvent key_press(SDL_Keycode code)
{
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.state = SDL_PRESSED;
    key.keysym.sym = code;
    return key;
}

// The button turns the first wrong switcher right, then H the next, until the word is solved.
TEST_F(Game_test, a_hint_by_button_or_h_shows_a_right_letter_for_attempts_and_can_solve)
{
    start_game();
    ASSERT_TRUE(click_on("play"));
    const auto hint_button = find_shown("hint_button");
    ASSERT_TRUE(hint_button);
    const SDL_FRect box = hint_button->absolute_rect();
    const SDL_Rect button_area{static_cast<int>(box.x) + 4, static_cast<int>(box.y) + 4, static_cast<int>(box.w) - 8,
                               static_cast<int>(box.h) - 8};
    const auto drawn = [&] {
        draw_without_present();
        const SDL_Color brightest = screens_test::brightest_pixel(game->renderer.handle, button_area);
        return brightest.r + brightest.g + brightest.b > 3 * 60;
    };
    ASSERT_TRUE(drawn()) << "offered while a word is played";
    const Game::Run& run = game->get_run();
    const auto wrong = run.round().first_wrong_switcher();
    ASSERT_TRUE(wrong);
    const int start = run.round().attempts();

    ASSERT_TRUE(click_on("hint_button"));
    const Game::Cell& hinted = run.round().cells()[run.round().switchers()[*wrong]];
    EXPECT_EQ(hinted.shown_letter(), hinted.letter);
    EXPECT_EQ(game->get_puzzle()->text(), run.round().shown()) << "the cells show it";
    EXPECT_EQ(run.round().attempts(), start - 3);
    EXPECT_EQ(shown_value("attempts_panel", "attempts"), std::to_string(start - 3));
    EXPECT_EQ(run.hints_used(), 1);

    for (int key = 0; key < 4 && run.state() == Game::Game_state::playing; ++key)
        ASSERT_TRUE(game->handle_key(key_press(SDLK_h)));
    EXPECT_EQ(run.state(), Game::Game_state::completed);
    EXPECT_EQ(shown_value("score_panel", "score"), "1");
    const int hints = run.hints_used();
    EXPECT_GE(hints, 1);
    EXPECT_FALSE(drawn()) << "nothing to hint on a solved word";

    // Past the word, H is no hint.
    ASSERT_TRUE(game->handle_key(key_press(SDLK_h)));
    EXPECT_EQ(run.hints_used(), hints);
    end_game();
}

}  // namespace

namespace {

bool same_color(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Where Word::draw puts a row of cells at 800 x 600: the assembly's cells are 35 wide, 10 apart.
SDL_Rect cells_rect(const Game::Word& word, int window_width, int window_height)
{
    constexpr int cell_width = 35;
    constexpr int spacing = 10;
    const int n = static_cast<int>(word.cells().size());
    const int width = n * cell_width + (n - 1) * spacing;
    const int height = static_cast<int>(word.cells().front()->bounds().h);
    return SDL_Rect{(window_width - width) / 2 + static_cast<int>(word.get_x()),
                    (window_height - height) / 2 + static_cast<int>(word.get_y()), width, height};
}

// In either palette a solved word has a tick and a lost word's answer a line under it, each in the
// palette's colour for it, as are the messages; the colour-safe palette is in force from the click.
TEST_F(Game_test, each_palette_colours_success_and_failure_and_a_shape_says_it_too)
{
    for (const GE::Palette palette : {GE::Palette::standard, GE::Palette::colour_safe}) {
        SCOPED_TRACE(palette == GE::Palette::standard ? "standard" : "colour safe");
        start_game();
        if (palette == GE::Palette::colour_safe) {
            for (const char* id : {"settings", "options", "palette", "back", "back"})
                ASSERT_TRUE(click_on(id)) << id;
            ASSERT_EQ(services.settings.palette, GE::Palette::colour_safe);
        }
        const Game::Meaning_colors colors = Game::meaning_colors(palette);
        ASSERT_TRUE(click_on("play"));
        solve();
        draw_without_present();
        const auto& solved = *game->get_puzzle();
        EXPECT_EQ(solved.get_mark(), Game::Word::Mark::tick);
        const SDL_Rect word = cells_rect(solved, 800, 600);
        const SDL_Rect beside{word.x + word.w + 4, word.y, 40, word.h};
        EXPECT_TRUE(same_color(screens_test::brightest_pixel(game->renderer.handle, beside), colors.success));
        const auto message = std::dynamic_pointer_cast<GE::Label>(find_shown("completed_label"));
        ASSERT_TRUE(message);
        EXPECT_TRUE(same_color(message->get_color(), colors.success));

        ASSERT_TRUE(click_at(1.0f, 300.0f));  // the next word
        lose();
        draw_without_present();
        const auto& answer = *game->get_answer();
        EXPECT_EQ(answer.get_mark(), Game::Word::Mark::underline);
        const SDL_Rect letters = cells_rect(answer, 800, 600);
        const SDL_Rect under{letters.x, letters.y + letters.h + 4, letters.w, 4};
        EXPECT_TRUE(same_color(screens_test::brightest_pixel(game->renderer.handle, under), colors.failure));
        const auto lost = std::dynamic_pointer_cast<GE::Label>(find_shown("game_over_label"));
        ASSERT_TRUE(lost);
        EXPECT_TRUE(same_color(lost->get_color(), colors.failure));
        end_game();
        services.settings = GE::Settings{};
        screens_test::forget_saves();
    }
}

}  // namespace

namespace {

// The normal best stays the file's first number; another difficulty's best follows it by name
// and is read again at the next start.
TEST_F(Game_test, each_difficulty_keeps_a_best_of_its_own_across_a_restart)
{
    screens_test::write_save_file("save.data", "7");
    services.settings.difficulty = "hard";
    start_game();
    EXPECT_EQ(game->get_run().best_score(), 0);
    EXPECT_EQ(game->get_run().best_score(Game::Difficulty::normal), 7);
    ASSERT_TRUE(click_on("play"));
    solve();
    EXPECT_EQ(screens_test::read_save_file("save.data"), test::with_native_newlines("7\nversion 2\nhard 1\n"));
    end_game();

    services.settings.difficulty = "normal";
    start_game();
    EXPECT_EQ(game->get_run().best_score(), 7);
    EXPECT_EQ(game->get_run().best_score(Game::Difficulty::hard), 1);
    end_game();
}

}  // namespace
