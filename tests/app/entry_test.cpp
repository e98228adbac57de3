#include "engine/app/entry.hpp"
#include "engine/app/errors.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/sound.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/portable.hpp"
#include "tests/support/scratch.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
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

std::unique_ptr<GE::App> failing_factory() { throw GE::GE_runtime_error("Can not load a file with UI"); }

std::unique_ptr<GE::App> quitting_factory()
{
    auto app = std::make_unique<GE::App>("entry", SDL_Color{0, 0, 0, 255}, GE::Settings{});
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
    EXPECT_NE(said.find("Tarnavel Umbrane: Can not load a file with UI\n"), std::string::npos) << said;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the shutdown sequence ran";
}

// A closed terminal killed the game before it could save; now it quits as SIGINT and SIGTERM do.
TEST(Entry, a_hangup_ends_the_run_as_a_quit_does)
{
    without_display();
    const int status = GE::run_application("Tarnavel Umbrane", [] {
        auto app = std::make_unique<GE::App>("entry", SDL_Color{0, 0, 0, 255}, GE::Settings{});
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
};
Silent_start silent;

std::unique_ptr<GE::App> silent_factory()
{
    silent.sound_on = GE::sound_enabled();
    GE::register_sound("silent_click", "metalClick.ogg");
    GE::play_sound("silent_click");
    // Not even a name nobody registered stops a silent game.
    GE::play_sound("silent_never_registered");
    silent.played = true;
    return quitting_factory();
}

TEST(Entry, without_an_audio_device_the_game_starts_silently_with_one_warning)
{
    without_display();
    // The test environment's own start-up used the dummy device: start again without one.
    GE::quit_media_libraries();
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
    GE::play_sound("silent_click");
    Mix_Chunk* const click = GE::resource_cache().get_chunk("metalClick.ogg")->get();
    const std::vector<Mix_Chunk*> playing = test::playing_chunks();
    EXPECT_NE(std::find(playing.begin(), playing.end(), click), playing.end());
}

}  // namespace
