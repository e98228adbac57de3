#include "engine/ui/ui.hpp"

namespace GE {

UI::UI(Renderer* renderer_, Window* window_) : renderer(renderer_), window(window_), loader(renderer_, window_) {}

float UI::get_width() const { return static_cast<float>(window->width); }

float UI::get_height() const { return static_cast<float>(window->height); }

void UI::refresh() {}

void UI::draw(float parent_x, float parent_y)
{
    Display_object_container::draw(parent_x, parent_y);
    focus.draw(*renderer, window->scale());
}

}  // namespace GE
