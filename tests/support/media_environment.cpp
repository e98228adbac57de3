#include "tests/support/media_environment.hpp"
#include "tests/support/portable.hpp"
#include "tests/support/profile.hpp"

#include "engine/app/media_libraries.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace test {

namespace {

GE::Settings settings_of(int w, int h)
{
    GE::Settings s;
    std::ostringstream text;
    text << w << 'x' << h;
    s.resolution = std::make_unique<GE::Resolution>(text.str());
    return s;
}

// Every test process starts the media libraries once, as the game's entry does.
// Whoever starts a test binary gets the headless drivers unless they chose others, and a profile
// folder of the process's own, so no test ever reads or writes a real player's saves.
class Media_environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        set_env("SDL_VIDEODRIVER", "dummy", false);
        set_env("SDL_RENDER_DRIVER", "software", false);
        set_env("SDL_AUDIODRIVER", "dummy", false);
        profile = std::filesystem::temp_directory_path() / ("tu-profile-" + std::to_string(getpid()));
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        use_profile(profile);
        GE::init_media_libraries();
    }
    void TearDown() override
    {
        GE::quit_media_libraries();
        std::error_code ignored;
        std::filesystem::remove_all(profile, ignored);
    }

private:
    std::filesystem::path profile;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new Media_environment);

}  // namespace

Test_app::Test_app(int w, int h) : GE::App("Tarnavel Umbrane test", SDL_Color{0, 0, 0, 255}, settings_of(w, h), cache)
{
}

void Test_app::draw_without_present()
{
    renderer.clear();
    Display_object_container::draw(0.0f, 0.0f);
}

std::shared_ptr<Test_app> make_test_app(int w, int h) { return std::make_shared<Test_app>(w, h); }

SDL_Color read_pixel(SDL_Renderer* renderer, int x, int y)
{
    const SDL_Rect r{x, y, 1, 1};
    Uint8 p[4] = {};
    if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4) != 0)
        ADD_FAILURE() << "SDL_RenderReadPixels: " << SDL_GetError();
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

bool same_color(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

std::string to_string(SDL_Color c)
{
    std::ostringstream out;
    out << '(' << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
    return out.str();
}

std::string fixture(const std::string& name) { return std::string(TU_FIXTURES_DIR) + "/" + name; }

}  // namespace test
