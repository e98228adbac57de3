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
    // Calls start(), then handles each batch of pending events and draws one frame, until a batch
    // asks to stop (its frame is still drawn); paced to the display's refresh rate.
    void run();
    // Called once before the first frame: where a concrete App composes its first screen.
    virtual void start() {}
    // What one batch of pending events did.
    struct Event_batch {
        bool any = false;   // at least one event arrived: the picture may have changed
        bool stop = false;  // a quit, or an event handle_event() declined
    };
    // Hands every pending event to handle_event() (a quit stops without being passed on).
    Event_batch handle_pending_events();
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
