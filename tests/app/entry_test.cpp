#include "engine/app/entry.hpp"
#include "engine/app/errors.hpp"
#include "tests/support/scratch.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// No display server may be reached: a message box on a developer's desktop would wait for a click.
void without_display()
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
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
