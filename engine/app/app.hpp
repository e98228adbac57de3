#pragma once

#include "engine/display/display_object_container.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/video/display.hpp"
#include "engine/video/window.hpp"

#include <SDL.h>

#include <string>

namespace GE {

// The application: the root of the display tree, owner of the display, main loop.
class App : public Display_object_container {
public:
    // Opens the display: the window (size and full screen from the settings, fitted to the display)
    // and its renderer, which draws from `cache`. A window SDL refuses is opened with the default
    // settings instead, with a warning.
    App(const std::string& title, SDL_Color background, const Settings& display_settings, Resource_cache& cache,
        Display_system system = {});
    // Releases the display tree and the cache's textures first, so no texture outlives the
    // renderer: the tree is the base class, which outlives the display member.
    ~App() override;

    // Draws one frame; the App itself draws nothing.
    void draw() override;
    using Display_object_container::draw;
    // Calls start(), draws the first frame, then waits while the last presented frame is current;
    // each batch of events gets one frame (pointer motion only when handle_event asks for one).
    // Returns after the batch that asks to stop and one more frame; paced to the display's refresh
    // rate while frames are asked for.
    void run();
    // Called once before the first frame: where a concrete App composes its first screen.
    virtual void start() {}
    // Called once right after the first frame was drawn, unless the loop is stopping then: where
    // work the first frame does not need (decoding sounds) is done while the player looks.
    virtual void after_first_frame() {}
    // Returns whether to keep running; the App itself stops on any event.
    virtual bool handle_event(const SDL_Event& event);

    // One pass of the loop: the pending events (waiting for the first when may_wait is set and the
    // frame is current), then one frame when it is due or the loop stops. Returns whether to go on.
    // A host that cannot block (a browser's frame callback) calls it with may_wait false.
    bool step(bool may_wait);
    // Asks for one more frame although no event came: anything that moves calls it once per frame
    // while it moves (from draw() too), a change the player should see calls it once.
    void request_frame() { frame_due = true; }
    // Whether what was last presented is out of date: an event was handled or a frame was requested.
    bool frame_requested() const { return frame_due; }

    Display display;
    // The display's window and renderer, under the names screens and tests reach them by.
    Window& window;
    Renderer& renderer;

protected:
    // Clears, draws the tree from the window origin and presents: what a concrete App's draw() does.
    void render_frame();

private:
    // Hands every pending event on; waits for the first one when wait is set. Returns false once a
    // quit came or an event asked to stop; the rest of the batch is still handled.
    bool take_events(bool wait);
    bool take_event(const SDL_Event& event);
    void wait_for_event(SDL_Event& event) const;
    void pace_frame(Uint64 frame_start);

    bool frame_due = true;
    bool first_frame_drawn = false;
    // The video driver has nothing to block on (dummy, offscreen): waiting is polling there.
    bool headless = false;
};

}  // namespace GE
