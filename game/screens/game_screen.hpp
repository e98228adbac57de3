#pragma once

#include "game/core/choice.hpp"

#include <SDL.h>

#include <string>
#include <vector>

namespace GE {
class Display_object_container;
class UI;
}  // namespace GE

namespace Game {

class Run;

// What one input chose, in order: a click can press overlapping buttons.
using Choices = std::vector<Choice>;

// What every screen of the game offers the router. A screen reads the run but never changes it,
// nor picks the next screen: it reports what the player chose.
class Game_screen {
public:
    virtual ~Game_screen() = default;

    // Builds the screen from its layout once the game is ready; throws when the layout lacks a
    // part the screen needs.
    virtual void build(const Run& run) = 0;
    // The screen becomes the one shown, or stops being it.
    virtual void enter() {}
    virtual void leave() {}
    // A click at the point (a mouse-button release; the right button steps backward).
    virtual Choices on_click(const Run& run, float px, float py, Switch_direction direction) = 0;
    // The action of the button with this name, without its sound; unknown names choose nothing.
    virtual Choices on_button(const Run& run, const std::string& name) = 0;
    // One key press.
    virtual Choices on_key(const Run& run, const SDL_KeyboardEvent& key) = 0;
    // Lays itself out again for the window's current size.
    virtual void lay_out() = 0;
    // Runs once every screen is laid out: what follows another part's new layout comes here.
    virtual void after_lay_out() {}
    // Adds what it shows now to the root, which draws it.
    virtual void compose(GE::Display_object_container& root, const Run& run) = 0;
    // The part that takes the keys now (a menu shown over the screen, or the screen itself).
    virtual GE::UI& input(const Run& run) = 0;
    // Gives the screen's targets beyond its buttons (the letter cells) their look for the pointer;
    // true when a look changed. The buttons of everything shown get theirs from the game.
    virtual bool point(const Run&, float, float, bool) { return false; }
    // The pointer leads: the keyboard's frames hide, the focus stays for the next key.
    virtual void hide_keyboard_frames() = 0;
    // No pointer look and no keyboard focus left anywhere on the screen.
    virtual void clear_looks() = 0;
    // The keys reached a new screen: the frame on its first target.
    virtual void start_by_key(const Run& run) = 0;
};

}  // namespace Game
