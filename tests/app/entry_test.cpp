#include "engine/app/entry.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/sound.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/portable.hpp"
#include "tests/support/scratch.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// No display server may be reached: a message box on a developer's desktop would wait for a click.
void without_display()
{
    test::unset_env("DISPLAY");
    test::unset_env("WAYLAND_DISPLAY");
}

std::unique_ptr<GE::App> failing_factory(GE::Services&) { throw GE::GE_runtime_error("Cannot load a file with UI"); }

std::unique_ptr<GE::App> quitting_factory(GE::Services& services)
{
    auto app = std::make_unique<GE::App>("entry", SDL_Color{0, 0, 0, 255}, services.settings, services.cache);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return app;
}

TEST(Entry, an_error_is_reported_the_libraries_close_and_the_status_is_one)
{
    without_display();
    testing::internal::CaptureStderr();
    const int status = GE::run_application("Tarnavel Umbrane", failing_factory);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("Tarnavel Umbrane: Cannot load a file with UI\n"), std::string::npos) << said;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the shutdown sequence ran";
}

std::vector<std::pair<std::string, std::string>>& dialogs()
{
    static std::vector<std::pair<std::string, std::string>> shown;
    return shown;
}

void record_dialog(const char* title, const std::string& message) { dialogs().emplace_back(title, message); }

// Every refused start shows the player a dialog, the one before the media start-up too.
TEST(Entry, a_start_without_the_game_s_files_shows_a_dialog_naming_the_file_and_the_folders)
{
    without_display();
    test::unset_env("TARNAVEL_UMBRANE_DATA");
    dialogs().clear();
    GE::Program program;
    program.command = "tarnavel-umbrane";
    program.title = "Tarnavel Umbrane";
    program.data_marker = "no_such_layout.xml";
    program.data_variable = "TARNAVEL_UMBRANE_DATA";
    program.installed_data_folders = {"/nowhere/share/games/tarnavel-umbrane"};
    const char* const argv[] = {"tarnavel-umbrane"};
    testing::internal::CaptureStderr();
    const int status = GE::run_program(program, 1, argv, failing_factory, record_dialog);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0].first, "Tarnavel Umbrane");
    const std::string& message = dialogs()[0].second;
    EXPECT_EQ(message.rfind("The game's file no_such_layout.xml is missing from every folder it looks in. "
                            "Reinstalling the game restores it, or set TARNAVEL_UMBRANE_DATA to the folder that "
                            "holds the game's files.\n\nLooked in:\n  ",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find("\n  /nowhere/share/games/tarnavel-umbrane"), std::string::npos) << message;
    EXPECT_NE(message.find("the current folder (" + std::filesystem::current_path().string() + ")"),
              std::string::npos)
        << message;
    EXPECT_EQ(said, "Tarnavel Umbrane: " + message + "\n") << "stderr says the same";
}

TEST(Entry, an_error_about_a_data_file_leads_with_what_the_player_can_do)
{
    const std::string folder = std::filesystem::current_path().string();
    const struct {
        const char* name;
        std::function<void()> fail;
        std::string shown;
    } cases[] = {
        {"a file of the data folder", [] { throw GE::SDL_runtime_error("Cannot load the image \"triangle.png\": gone", "triangle.png"); },
         "The game's file triangle.png is missing or damaged in " + folder +
             ". Reinstalling the game restores it.\n\nCannot load the image \"triangle.png\": gone"},
        {"a file elsewhere", [] { throw GE::GE_runtime_error("broken", "/opt/game/data/main_menu.xml"); },
         "The game's file main_menu.xml is missing or damaged in /opt/game/data. Reinstalling the game restores "
         "it.\n\nbroken"},
        {"no file", [] { throw GE::GE_runtime_error("no display found"); }, "no display found"},
        {"another error", [] { throw std::runtime_error("out of memory"); }, "out of memory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.fail();
        } catch (const std::exception& error) {
            EXPECT_EQ(GE::player_message(error), c.shown);
        }
    }
}

TEST(Entry, a_dialog_s_message_is_wrapped_at_spaces)
{
    const struct {
        const char* message;
        std::size_t width;
        const char* shown;
    } cases[] = {
        {"short enough", 20, "short enough"},
        {"The game's file triangle.png is missing or damaged", 20, "The game's file\ntriangle.png is\nmissing or damaged"},
        {"two\nlines stay", 20, "two\nlines stay"},
        {"Looked in:\n  /usr/share/games/tarnavel-umbrane\n  /opt", 20,
         "Looked in:\n  /usr/share/games/tarnavel-umbrane\n  /opt"},
        {"a /very/long/path/that/cannot/break here", 10, "a\n/very/long/path/that/cannot/break\nhere"},
        {"", 10, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(GE::wrapped(c.message, c.width), c.shown);
    }
}

// A closed terminal killed the game before it could save; now it quits as SIGINT and SIGTERM do.
TEST(Entry, a_hangup_ends_the_run_as_a_quit_does)
{
    without_display();
    const int status = GE::run_application("Tarnavel Umbrane", [](GE::Services& services) {
        auto app = std::make_unique<GE::App>("entry", SDL_Color{0, 0, 0, 255}, services.settings, services.cache);
        std::raise(SIGHUP);
        return app;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// Without a display SDL settled on its offscreen driver and the game ran unseen until killed.
// The real game is started, as a player would: SDL's look for a display loads libraries of the
// desktop that keep memory to the end, which is no concern of this process's leak check.
TEST(Entry, without_a_display_the_game_refuses_to_start)
{
    const test::Scratch_folder scratch("no-display");
    const std::string said = (scratch / "stderr").string();
    for (const std::string driver : {"-u SDL_VIDEODRIVER", "SDL_VIDEODRIVER="}) {
        SCOPED_TRACE(driver);
        // timeout ends a game that does start unseen (status 124).
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + driver +
                                    " ASAN_OPTIONS=detect_leaks=0 timeout 20 ./tarnavel-umbrane 2>'" + said + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream in(said);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Tarnavel Umbrane: no display found\n"), std::string::npos) << text;
    }
}

// Also: the dummy driver, asked for by name as the tests do, still starts.
TEST(Entry, a_normal_run_returns_zero_after_the_shutdown)
{
    without_display();
    EXPECT_EQ(GE::run_application("Tarnavel Umbrane", quitting_factory), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace

namespace {

// What the factory saw while the game was being made without an audio device.
struct Silent_start {
    bool sound_on = true;
    bool played = false;
    // Outlives the run, so that a name bound while silent can be played afterwards.
    GE::Sound_registry* sounds = nullptr;
};
Silent_start silent;

std::unique_ptr<GE::App> silent_factory(GE::Services& services)
{
    silent.sound_on = GE::sound_enabled();
    silent.sounds->register_sound("silent_click", "metalClick.ogg");
    silent.sounds->play_sound("silent_click");
    // Not even a name nobody registered stops a silent game.
    services.sounds.play_sound("silent_never_registered");
    silent.played = true;
    return quitting_factory(services);
}

TEST(Entry, without_an_audio_device_the_game_starts_silently_with_one_warning)
{
    without_display();
    // The test environment's own start-up used the dummy device: start again without one.
    GE::quit_media_libraries();
    GE::Resource_cache cache;
    GE::Sound_registry sounds(cache);
    silent.sounds = &sounds;
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    testing::internal::CaptureStderr();
    const int status = GE::run_application("Tarnavel Umbrane", silent_factory);
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    GE::init_media_libraries();

    EXPECT_EQ(status, 0) << said;
    EXPECT_FALSE(silent.sound_on);
    EXPECT_TRUE(silent.played);
    EXPECT_EQ(said.rfind("warning: no sound (", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    ASSERT_TRUE(GE::sound_enabled()) << "the dummy device opens again";
    // The name bound while silent plays its file once there is a device. The device is paused,
    // so a busy machine cannot let the short click end before it is looked for.
    const test::Paused_audio paused;
    sounds.play_sound("silent_click");
    Mix_Chunk* const click = cache.get_chunk("metalClick.ogg")->get();
    const std::vector<Mix_Chunk*> playing = test::playing_chunks();
    EXPECT_NE(std::find(playing.begin(), playing.end(), click), playing.end());
}

}  // namespace
