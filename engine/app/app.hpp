#pragma once

#include "engine/app/settings.hpp"
#include "engine/app/window.hpp"
#include "engine/display/display_object_container.hpp"

#include <SDL.h>

#include <string>

namespace GE {

// The application: the root of the display tree, owner of the window and renderer, main loop.
class App : public Display_object_container {
public:
    // Opens the window (size and full screen from the settings, fitted to the display) and its
    // renderer. A window SDL refuses is opened with the default settings instead, with a warning.
    App(const std::string& title, SDL_Color background, const Settings& display_settings);
    // Releases the display tree first, so no texture outlives the renderer.
    ~App() override;

    // Draws one frame; the App itself draws nothing.
    void draw() override;
    using Display_object_container::draw;
    // Polls every pending event, then draws one frame; stops after the batch that asks to.
    virtual void run();
    // Returns whether to keep running; the App itself stops on any event.
    virtual bool handle_event(const SDL_Event& event);

    Window window;
    Renderer renderer;
    // True when SDL refused the settings' window and the defaults were used.
    bool opened_with_defaults = false;

protected:
    // Clears, draws the tree from the window origin and presents: what a concrete App's draw() does.
    void render_frame();

private:
    void pace_frame(Uint64 frame_start);
};

}  // namespace GE
