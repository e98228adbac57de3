// Playing in another language: the option, the words it brings, and the records each language
// keeps apart.
#include "engine/persistence/progress_file.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/assembly/saved_files.hpp"
#include "game/rules/languages.hpp"
#include "game/screens/options_menu.hpp"
#include "game/screens/play_screen.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;

// ÖDE is the first German answer: its Ö a switcher among A, Ö, B, as the fixed random source deals.
const std::string oede = "\xC3\x96" "DE";

// A save file's text with its line ends as LF alone (Windows writes CR LF); empty without it.
std::string saved(const std::string& name)
{
    std::string text = screens_test::read_save_file(name).value_or("");
    std::erase(text, '\r');
    return text;
}

struct Languages_test : Game_test {
    // English from a fixture of one word a length, German from the German fixture in "de/".
    void SetUp() override
    {
        Game_test::SetUp();
        use_word_list("screens/one_per_length.txt");
        std::filesystem::create_directory("de");
        for (const char* name : {"dictionary.txt", "accepted.txt"})
            std::filesystem::copy_file(test::fixture(std::string("words/de/") + name),
                                       std::filesystem::path("de") / name);
    }

    void open_options()
    {
        ASSERT_TRUE(click_on("settings"));
        ASSERT_TRUE(click_on("options"));
        ASSERT_EQ(game->screen(), Screen::options);
    }

    void back_to_main_menu()
    {
        ASSERT_TRUE(click_on("back"));
        ASSERT_TRUE(click_on("back"));
        ASSERT_EQ(game->screen(), Screen::main_menu);
    }

    std::string caption_of(const std::string& id) const
    {
        const auto button = std::dynamic_pointer_cast<GE::Button>(find_shown(id));
        return button ? button->get_label()->get_text() : std::string{};
    }
};

TEST_F(Languages_test, the_language_button_switches_to_german_words_and_a_game_plays_with_them)
{
    start_game();
    EXPECT_EQ(game->get_language(), "en");
    open_options();
    EXPECT_EQ(caption_of("language"), "Language: English");
    ASSERT_TRUE(click_on("language"));
    EXPECT_EQ(caption_of("language"), "Language: Deutsch");
    EXPECT_EQ(game->get_language(), "de");
    EXPECT_NE(saved("settings.data").find("language de\n"), std::string::npos) << saved("settings.data");
    EXPECT_EQ(game->get_run().state(), Game_state::not_started);
    EXPECT_EQ(game->get_word(), oede);

    back_to_main_menu();
    ASSERT_TRUE(click_on("play"));
    // The puzzle on the screen is the German one: its first cell steps through A, Ö, B.
    ASSERT_FALSE(game->get_puzzle()->get_switchers().empty());
    EXPECT_EQ(game->get_puzzle()->get_switchers()[0]->candidate_letters(),
              (std::vector<char32_t>{U'A', U'\u00D6', U'B'}));
    EXPECT_EQ(game->get_puzzle()->text(), "ADA");
    solve();
    EXPECT_EQ(game->get_run().state(), Game_state::completed);
    EXPECT_EQ(game->get_puzzle()->text(), oede);
    EXPECT_EQ(game->get_run().score(), 1);
    // German has no meanings: none is shown, and nothing else is missing.
    EXPECT_TRUE(game->get_play_screen()->get_meaning().lines().empty());
    end_game();
}

// Each language keeps its game, its best and its statistics: English in the files it always used.
TEST_F(Languages_test, each_language_keeps_its_own_game_best_and_statistics)
{
    screens_test::write_save_file("save.data", "7\n");
    start_game();
    ASSERT_TRUE(click_on("play"));
    const std::string english_word = game->get_word();
    ASSERT_TRUE(click_on("menu"));
    open_options();
    ASSERT_TRUE(click_on("language"));
    ASSERT_EQ(game->get_language(), "de");
    // The English game waits in game.data; German starts afresh with its own best.
    EXPECT_NE(saved("game.data").find("word " + english_word + "\n"), std::string::npos) << saved("game.data");
    EXPECT_FALSE(screens_test::read_save_file("game-de.data"));
    EXPECT_EQ(game->get_run().best_score(), 0);

    back_to_main_menu();
    ASSERT_TRUE(click_on("play"));
    solve();
    EXPECT_NE(saved("save.data").find("de-normal 1\n"), std::string::npos) << saved("save.data");
    ASSERT_TRUE(click_on("menu"));
    // A German game lost counts in the German statistics only.
    ASSERT_TRUE(click_on("play"));
    lose();
    EXPECT_EQ(game->get_run().state(), Game_state::game_over);
    EXPECT_TRUE(screens_test::read_save_file("statistics-de.data"));
    EXPECT_FALSE(screens_test::read_save_file("statistics.data"));

    // Back to English, after a restart: its paused game, its best of 7, its statistics untouched.
    end_game();
    start_game();
    EXPECT_EQ(game->get_language(), "de") << "the language chosen is kept";
    open_options();
    // A right click steps back, from Deutsch to English.
    screens_test::send(*game, SDL_MOUSEBUTTONUP, screens_test::centre_of(*find_shown("language")), SDL_BUTTON_RIGHT);
    ASSERT_EQ(game->get_language(), "en");
    EXPECT_EQ(game->get_run().state(), Game_state::paused);
    EXPECT_EQ(game->get_word(), english_word);
    EXPECT_EQ(game->get_run().best_score(), 7);
    EXPECT_EQ(GE::load_best_score(services.saves), 7);
    end_game();
}

// A German game file that cannot be read is kept aside under its own name; English's is untouched.
TEST_F(Languages_test, a_damaged_game_of_a_language_is_kept_aside_under_its_own_name)
{
    screens_test::write_save_file("game-de.data", "Tarnavel Umbrane game 1\nmode race\n");
    screens_test::write_save_file("game.data", "");
    services.settings.language = "de";
    testing::internal::CaptureStderr();
    start_game();
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("it is kept as game-de.data.bad"), std::string::npos) << warning;
    EXPECT_EQ(game->get_language(), "de");
    EXPECT_EQ(game->get_run().state(), Game_state::not_started);
    EXPECT_EQ(saved("game-de.data.bad"), "Tarnavel Umbrane game 1\nmode race\n");
    EXPECT_EQ(saved("game-de.data"), "");
    EXPECT_FALSE(screens_test::read_save_file("game.data.bad"));
    end_game();
}

// Without a language saved the game follows the system's; a language without its lists leaves the
// game in the one it plays, with a warning.
TEST_F(Languages_test, the_system_language_is_followed_until_one_is_chosen)
{
    // Over the tests' own setting (English, whatever the machine's locale).
    SDL_SetHintWithPriority(SDL_HINT_PREFERRED_LOCALES, "pt_BR,de_AT,en", SDL_HINT_OVERRIDE);
    start_game();
    EXPECT_EQ(game->get_language(), "de");
    EXPECT_EQ(game->get_word(), oede);
    open_options();
    EXPECT_EQ(caption_of("language"), "Language: Deutsch");
    // French has no lists here: the game stays German and says so.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(click_on("language"));
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("fr/dictionary.txt"), std::string::npos) << warning;
    EXPECT_EQ(game->get_language(), "de");
    EXPECT_EQ(caption_of("language"), "Language: Deutsch");
    EXPECT_EQ(services.settings.language, "de");
    end_game();
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

}  // namespace
