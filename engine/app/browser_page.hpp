#pragma once

#ifdef __EMSCRIPTEN__

#include "engine/app/app.hpp"

#include <SDL.h>

namespace GE {

// From now on the page alone sizes the canvas: SDL's own handler of the browser's resize would
// set it to CSS pixels, and the game draws in device pixels. Call once, after the window exists.
void take_over_canvas_size();

// Makes the game's window as large as the page in device pixels (the canvas's CSS size times the
// device pixel ratio, so text is as sharp as the screen allows); the App hears of it as of a
// desktop window resized, and lays itself out again. A window in full screen keeps its size (the
// browser scales it to the screen). Cheap when nothing changed: call it once per animation frame.
class Page_fit {
public:
    void fit(App& app);

private:
    int asked_width = 0;
    int asked_height = 0;
};

// Touch, as a mouse of one button could not do it: a tap is a left click, a finger held still for
// long_press_ms is a right click, which steps a cell back. The press shows when it is decided (at
// once for a tap, after the hold for a long press), so the look and the click agree.
class Touch_gestures {
public:
    static constexpr Uint32 long_press_ms = 500;

    // Installs SDL's event filter with this object behind it: it must stay where it is until
    // uninstall().
    void install();
    void uninstall();
    // Once per animation frame: a finger held long enough becomes a right-button press, and a
    // lifted finger leaves nothing lit up behind it.
    void check(Uint32 now_ms);
    // Whether check() has nothing to do until the next touch: no finger is held waiting to become
    // a long press, and no lifted finger is left to clear.
    bool settled() const { return (!finger_down || held_long) && !lifted; }

private:
    static int SDLCALL filter(void* self, SDL_Event* event);
    // Whether SDL should queue the event; rewrites a touch's release into a right click.
    bool take(SDL_Event& event);
    void replay(SDL_Event event);

    bool finger_down = false;
    bool held_long = false;
    bool lifted = false;
    bool replaying = false;
    SDL_Event press{};
};

}  // namespace GE

#endif
