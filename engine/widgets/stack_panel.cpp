#include "engine/widgets/stack_panel.hpp"

namespace GE {

Stack_panel::Stack_panel(const std::string& id_, Orientation orientation_, int offset_)
    : Display_object_container(id_, SDL_FRect{}), orientation(orientation_), offset(offset_)
{
}

void Stack_panel::add_child(const std::shared_ptr<Display_object>& child)
{
    const bool horizontal = orientation == Orientation::horizontal;
    float position = 0.0f;
    for (const auto& existing : children) {
        position += horizontal ? existing->get_width() : existing->get_height();
        position += static_cast<float>(offset);
    }
    Display_object_container::add_child(child);
    if (horizontal)
        child->set_x(position);
    else
        child->set_y(position);
}

}  // namespace GE
