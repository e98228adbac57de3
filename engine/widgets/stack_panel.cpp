#include "engine/widgets/stack_panel.hpp"

#include <algorithm>

namespace GE {

Stack_panel::Stack_panel(const std::string& id_, Orientation orientation_, int offset_)
    : Display_object_container(id_, SDL_FRect{}), orientation(orientation_), offset(offset_)
{
}

void Stack_panel::add_child(const std::shared_ptr<Display_object>& child)
{
    const float gap = static_cast<float>(offset);
    if (orientation == Orientation::vertical) {
        float position = 0.0f;
        for (const auto& existing : children)
            position += existing->get_height() + gap;
        Display_object_container::add_child(child);
        child->set_y(position);
        return;
    }
    // The y a child was first added with is its own, however many rows it has been moved to since.
    // A child gone and a new one made at its address is a new child.
    Own_y& known = own_y[child.get()];
    if (known.child.lock() != child)
        known = Own_y{child, child->get_y()};
    const float own = known.y;
    if (children.empty())
        row_top = 0.0f;
    float position = 0.0f;
    if (!children.empty()) {
        const Display_object& last = *children.back();
        position = last.get_x() + last.get_width() + gap;
        if (row_width > 0.0f && position + child->get_width() > row_width) {
            float bottom = 0.0f;
            for (const auto& existing : children)
                bottom = std::max(bottom, existing->get_y() + existing->get_height());
            row_top = bottom + gap;
            position = 0.0f;
        }
    }
    Display_object_container::add_child(child);
    child->set_x(position);
    child->set_y(row_top + own);
}

}  // namespace GE
