#pragma once

#include "engine/app/app.hpp"
#include "engine/media/resource_cache.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace test {

// The cache a Test_app draws from: a base, so that it is made before the App and goes after it.
struct Test_cache {
    GE::Resource_cache cache;
};

// An App whose frame is the real one (clear, tree, present) and that never stops on events; it
// has a resource cache of its own.
class Test_app : public Test_cache, public GE::App {
public:
    explicit Test_app(int width = 800, int height = 600);
    void draw() override { render_frame(); }
    bool handle_event(const SDL_Event&) override { return true; }
    // Clears and draws the tree without presenting, so the back buffer can be read.
    void draw_without_present();
};

// A shared Test_app; the display tree's ownership conventions need one for add_child.
std::shared_ptr<Test_app> make_test_app(int width = 800, int height = 600);

// Reads one pixel of the back buffer (call after drawing and before presenting).
SDL_Color read_pixel(SDL_Renderer* renderer, int x, int y);
bool same_color(SDL_Color a, SDL_Color b);
std::string to_string(SDL_Color c);

// A path inside the test fixtures folder.
std::string fixture(const std::string& name);

}  // namespace test
