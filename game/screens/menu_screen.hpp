#pragma once

#include "engine/ui/ui.hpp"
#include "game/screens/game_screen.hpp"

namespace Game {

// A screen that is one layout of its own (a menu, a page): it takes the keys itself, builds and
// lays out by its layout, and shows itself whole. A subclass gives its choices and its layout.
class Menu_screen : public GE::UI, public Game_screen {
public:
    // Neither pointer is owned; both must outlive the screen.
    Menu_screen(GE::Renderer* renderer_, GE::Window* window_) : GE::UI(renderer_, window_) {}

    void build(const Run&) override { init(); }
    void lay_out() override { refresh(); }
    // Adds the screen itself to the root.
    void compose(GE::Display_object_container& root, const Run& run) override;
    GE::UI& input(const Run&) override { return *this; }
    void hide_keyboard_frames() override { focus.hide(); }
    void clear_looks() override;
    void start_by_key(const Run&) override { focus.start_on_first(); }
};

}  // namespace Game
