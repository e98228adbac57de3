#include "engine/app/entry.hpp"
#include "game/screens/title.hpp"

#include <SDL.h>

namespace {

// Until the game is assembled: a window that draws the striped frame until it is closed.
class Frame_app : public GE::App {
public:
    Frame_app() : GE::App(Game::title, SDL_Color{0, 0, 0, 255}, GE::settings) { renderer.stripes = true; }
    void draw() override { render_frame(); }
    bool handle_event(const SDL_Event&) override { return true; }
};

std::unique_ptr<GE::App> make_app() { return std::make_unique<Frame_app>(); }

}  // namespace

int main(int, char**)
{
    return GE::run_application(Game::title, make_app);
}
