#include "engine/app/entry.hpp"
#include "engine/app/errors.hpp"
#include "tests/support/portable.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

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

TEST(Entry, a_normal_run_returns_zero_after_the_shutdown)
{
    without_display();
    EXPECT_EQ(GE::run_application("Tarnavel Umbrane", quitting_factory), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
