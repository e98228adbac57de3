#include "engine/app/command_line.hpp"
#include "engine/app/entry.hpp"
#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/persistence/save_folder.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "engine/widgets/label.hpp"
#include "game/assembly/make_game.hpp"
#include "game/core/sounds.hpp"
#include "tests/screens/screens_support.hpp"
#include "tests/support/playing_sounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// The assembled game as the entry gets it, in a fresh profile, with services of its own.
class Startup_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        screens_test::forget_saves();
    }
    void TearDown() override
    {
        end_game();
        screens_test::forget_saves();
    }
    void start() { game = Game::make_game(services); }
    void end_game()
    {
        services.cache.clear_textures();
        game.reset();
    }
    void expect_window(int w, int h, bool fullscreen) const { screens_test::expect_window(*game, w, h, fullscreen); }

    GE::Services services;
    std::shared_ptr<Game::Words_puzzle> game;
};

TEST_F(Startup_test, full_screen_or_windowed_from_the_command_line_holds_for_this_run_and_is_not_saved)
{
    const struct {
        std::string saved;
        bool chosen;
    } cases[] = {{"1024x768\n0", true}, {"1024x768\n1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved + (c.chosen ? " with --fullscreen" : " with --windowed"));
        screens_test::write_save_file("settings.data", c.saved);
        services.launch.fullscreen = c.chosen;
        start();
        services.launch.fullscreen.reset();
        expect_window(1024, 768, c.chosen);
        EXPECT_EQ(services.settings.fullscreen, c.chosen) << "the settings screen shows what is in force";
        end_game();
        EXPECT_EQ(screens_test::read_save_file("settings.data"), c.saved);
    }
}

// The very first start (no settings file yet) opens on how to play and writes the settings at once,
// so the next start opens on the main menu; a saved file of any kind is no first start.
TEST_F(Startup_test, only_the_very_first_start_opens_on_how_to_play)
{
    start();
    EXPECT_EQ(game->screen(), Game::Screen::how_to_play);
    EXPECT_TRUE(screens_test::read_save_file("settings.data").has_value()) << "the first start is marked";
    end_game();
    start();
    EXPECT_EQ(game->screen(), Game::Screen::main_menu);
    end_game();
    screens_test::write_save_file("settings.data", "garbage");
    start();
    EXPECT_EQ(game->screen(), Game::Screen::main_menu) << "a broken file is a player's file too";
}

TEST_F(Startup_test, without_saved_settings_the_window_is_800_by_600_and_windowed)
{
    start();
    expect_window(800, 600, false);
    EXPECT_STREQ(SDL_GetWindowTitle(game->window.handle), "Tarnavel Umbrane");
    EXPECT_TRUE(game->renderer.stripes);
    EXPECT_EQ(game->get_run().best_score(), 0);
    EXPECT_EQ(services.saves.folder().path_for_reading("settings.data"), screens_test::save_folder() / "settings.data");
}

// The game's four sounds and their files.
const struct {
    void (Game::Sounds::*play)();
    const char* file;
} game_sounds[] = {{&Game::Sounds::play_click, "impactBell_heavy_003.ogg"},
                   {&Game::Sounds::play_switch, "metalClick.ogg"},
                   {&Game::Sounds::play_completed, "impactBell_heavy_000.ogg"},
                   {&Game::Sounds::play_game_over, "impactBell_heavy_001.ogg"}};
// A save killed mid-way (a crash, kill -9) leaves its temporary file; the next start removes it.
TEST_F(Startup_test, the_start_removes_what_killed_saves_left_behind)
{
#ifdef _WIN32
    const std::string leftover = "save.data.4120.0.88211093.tmp";
#else
    const std::string leftover = "save.data.Ab3xYz.tmp";
#endif
    screens_test::write_save_file("save.data", "4");
    screens_test::write_save_file(leftover, "5");
    start();
    EXPECT_FALSE(std::filesystem::exists(screens_test::save_folder() / leftover));
    EXPECT_EQ(screens_test::read_save_file("save.data"), "4");
}

// Each of the game's sounds plays its own file from the run folder once the game is assembled.
TEST_F(Startup_test, the_four_sounds_play_their_files)
{
    start();
    const test::Paused_audio paused;
    Game::Sounds sounds = game->get_sounds();
    for (const auto& c : game_sounds) {
        Mix_HaltChannel(-1);
        ASSERT_NO_THROW((sounds.*c.play)()) << c.file;
        EXPECT_EQ(test::playing_chunks(), std::vector<Mix_Chunk*>{services.cache.get_chunk(c.file)->get()})
            << c.file;
    }
}

// A missing sound is no reason to stop, but the player hears nothing: each one says so, once,
// as soon as the first frame shows (the sounds are decoded then, not before it).
TEST_F(Startup_test, a_missing_sound_file_warns_once_naming_it)
{
    for (const auto& c : game_sounds) {
        SCOPED_TRACE(c.file);
        const screens_test::Run_folder folder("screens/one_per_length.txt");
        std::filesystem::remove(c.file);
        services.cache.clear_chunks();
        ::testing::internal::CaptureStderr();
        start();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "no sound decoded before the first frame";
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(game->step(false));
        const std::string at_start = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(at_start.rfind("warning: Cannot load the sound \"" + std::string(c.file) + "\"", 0), 0u) << at_start;
        EXPECT_EQ(std::count(at_start.begin(), at_start.end(), '\n'), 1) << at_start;
        ::testing::internal::CaptureStderr();
        Game::Sounds sounds = game->get_sounds();
        (sounds.*c.play)();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "told once";
        end_game();
        services.cache.clear_chunks();
    }
}

// The dialog of a refused start leads with what the player can do: which file, in which folder,
// and that reinstalling restores it; the developer's detail follows.
TEST_F(Startup_test, a_missing_data_file_is_told_as_what_the_player_can_do)
{
    const struct {
        const char* removed;
        const char* detail;  // the start of what follows the player's line
    } cases[] = {{"triangle.png", "Layout \"settings_menu.xml\", line "},
                 {"button.png", "Layout \"main_menu.xml\", line "},
                 {"RobotoMono-Medium.ttf", "Cannot load the font \"RobotoMono-Medium.ttf\""},
                 {"play_ui.xml", "Cannot load a file with UI \"play_ui.xml\""},
                 {"dictionary.txt", "The word list \"dictionary.txt\" is missing"},
                 {"accepted.txt", "The word list \"accepted.txt\" is missing"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        const screens_test::Run_folder folder("screens/one_per_length.txt");
        std::filesystem::remove(c.removed);
        services.cache.clear_textures();
        services.cache.clear_fonts();
        std::string message;
        try {
            // The screens not shown first are built right after the first frame, still at start.
            start();
            game->step(false);
            ADD_FAILURE() << "the game started without " << c.removed;
        } catch (const std::exception& error) {
            message = GE::player_message(error);
        }
        const std::string lead = "The game's file " + std::string(c.removed) + " is missing or damaged in " +
                                 std::filesystem::current_path().string() +
                                 ". Reinstalling the game restores it.\n\n";
        EXPECT_EQ(message.substr(0, lead.size()), lead);
        EXPECT_EQ(message.substr(lead.size(), std::string(c.detail).size()), c.detail) << message;
        EXPECT_EQ(message.find("Can not"), std::string::npos) << message;
        end_game();
    }
    services.cache.clear_textures();
    services.cache.clear_fonts();
}

TEST_F(Startup_test, saved_settings_and_best_score_come_from_the_game_s_own_folder)
{
    screens_test::write_save_file("settings.data", "1024x768\n1");
    screens_test::write_save_file("save.data", "12");
    start();
    // Created full screen at once, not switched later.
    expect_window(1024, 768, true);
    EXPECT_EQ(services.settings.resolution->text, "1024x768");
    EXPECT_TRUE(services.settings.fullscreen);
    EXPECT_EQ(game->get_run().best_score(), 12);
}

TEST_F(Startup_test, malformed_settings_give_the_defaults_and_a_warning_in_words)
{
    // With full screen on, so the whole record must fall back, not only the size.
    const struct {
        const char* contents;
        const char* said;
    } cases[] = {{"800x\n1", "\"800x\" is not a window size such as 800x600"},
                 {"abc\n1", "\"abc\" is not a window size such as 800x600"},
                 {"", "there is no window size in it"},
                 {"99999999999x600\n1", "the window size \"99999999999x600\" has a number too large"},
                 {"0x0\n1", "the window size \"0x0\" is not a size in pixels"},
                 {"-5x600\n1", "the window size \"-5x600\" is not a size in pixels"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        services.settings = GE::Settings{};
        screens_test::write_save_file("settings.data", c.contents);
        ::testing::internal::CaptureStderr();
        start();
        const std::string warning = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(warning, "warning: ignoring the saved display settings in " +
                               (screens_test::save_folder() / "settings.data").string() + ": " + c.said +
                               "; using 800x600 in a window\n");
        EXPECT_EQ(warning.find("stoi"), std::string::npos);
        expect_window(800, 600, false);
        EXPECT_EQ(services.settings.resolution->text, "800x600");
        EXPECT_FALSE(services.settings.fullscreen);
        end_game();
    }
}

TEST_F(Startup_test, a_saved_size_larger_than_the_display_is_fitted_and_laid_out_for_what_the_window_got)
{
    // The dummy display is 1024 x 768 with that one mode.
    struct Case {
        const char* saved;
        bool full_screen;
    };
    const Case cases[] = {{"1920x1080\n1", true}, {"1920x1080\n0", false}, {"99999x99999\n0", false},
                          {"99999x99999\n1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        services.settings = GE::Settings{};
        screens_test::write_save_file("settings.data", c.saved);
        ASSERT_NO_THROW(start());
        expect_window(1024, 768, c.full_screen);
        EXPECT_FLOAT_EQ(game->get_play_ui()->get_child("completed_label")->get_y(), 768.0f / 4.0f);
        EXPECT_FLOAT_EQ(game->get_main_menu()->get_child("buttons_panel")->get_y(), 0.40f * 768.0f);
        // The player's choice stays the setting. Windowed it is first in the list and preselected;
        // in full screen the list shows the size in force, the display's mode.
        const std::string saved_size = std::string(c.saved).substr(0, std::string(c.saved).find('\n'));
        EXPECT_EQ(services.settings.resolution->text, saved_size);
        const auto& menu = game->get_settings_menu();
        ASSERT_FALSE(menu->get_entries().empty());
        const auto& selected = menu->get_entries()[static_cast<std::size_t>(menu->get_resolution_list()->selected)];
        EXPECT_EQ(Game::without_whitespace(selected->get_text()), c.full_screen ? "1024x768" : saved_size);
        if (!c.full_screen) {
            EXPECT_EQ(Game::without_whitespace(menu->get_entries().front()->get_text()), saved_size);
            EXPECT_EQ(menu->get_resolution_list()->selected, 0);
        }
        end_game();
    }
}

bool names_length(const std::string& message, int length)
{
    return std::regex_search(message, std::regex("\\b" + std::to_string(length) + "\\b"));
}

TEST_F(Startup_test, a_word_list_without_some_lengths_stops_the_start_naming_them)
{
    struct Case {
        const char* name;
        const char* word_list;  // empty: no dictionary.txt at all
        std::vector<int> missing;
        std::vector<int> present;
    };
    const Case cases[] = {
        {"no words of 6 and 9 letters", "screens/without_six_and_nine.txt", {6, 9}, {4, 5, 7, 8}},
        {"no word list", "", {3, 4, 5, 6, 7, 8, 9, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens_test::Run_folder folder(c.word_list);
        try {
            start();
            ADD_FAILURE() << "the game started";
        } catch (const GE::GE_runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("dictionary.txt"), std::string::npos) << message;
            for (const int length : c.missing)
                EXPECT_TRUE(names_length(message, length)) << length << " in " << message;
            for (const int length : c.present)
                EXPECT_FALSE(names_length(message, length)) << length << " in " << message;
        }
        end_game();
    }
}

}  // namespace
