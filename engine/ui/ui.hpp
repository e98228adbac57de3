#pragma once

#include "engine/display/display_object_container.hpp"
#include "engine/ui/focus_ring.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/video/window.hpp"

namespace GE {

// Base of every screen: a container exactly as large as the window, with its own layout loader.
// Subclasses build their widgets in init() (load_layout into *this) and adapt them in refresh().
class UI : public Display_object_container {
public:
    // No children yet; neither pointer is owned, both must outlive the screen.
    UI(Renderer* renderer, Window* window);

    // The window's size at the moment of asking, whatever the children are.
    float get_width() const override;
    float get_height() const override;
    // Brings the screen up to date after the window size changed; nothing to do here.
    virtual void refresh();
    // The children, then the keyboard focus frame on top of them.
    void draw(float parent_x, float parent_y) override;
    using Display_object_container::draw;

    // Which of the screen's widgets the keyboard acts on; the screen fills it in init().
    Focus_ring focus;

protected:
    Renderer* renderer;
    Window* window;
    Layout_loader loader;
};

}  // namespace GE
