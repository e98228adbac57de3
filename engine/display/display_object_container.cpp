#include "engine/display/display_object_container.hpp"

#include <algorithm>

namespace GE {

Display_object_container::Display_object_container(const std::string& id_, const SDL_FRect& rect)
    : Display_object(id_, rect)
{
}

Display_object_container::~Display_object_container() = default;

namespace {

// The span from the lowest stored offset to the highest offset plus size along one axis; 0 without
// children. Each child is asked once: nested containers would otherwise double the work per level.
float extent(const std::vector<std::shared_ptr<Display_object>>& children, float (Display_object::*offset)() const,
             float (Display_object::*size)() const)
{
    if (children.empty())
        return 0.0f;
    const Display_object& first = *children.front();
    float lo = (first.*offset)();
    float hi = lo + (first.*size)();
    for (std::size_t i = 1; i < children.size(); ++i) {
        const Display_object& child = *children[i];
        lo = std::min(lo, (child.*offset)());
        hi = std::max(hi, (child.*offset)() + (child.*size)());
    }
    return hi - lo;
}

}  // namespace

float Display_object_container::get_width() const
{
    return extent(children, &Display_object::get_x, &Display_object::get_width);
}

float Display_object_container::get_height() const
{
    return extent(children, &Display_object::get_y, &Display_object::get_height);
}

void Display_object_container::sort_children_by_layer()
{
    // Insertion sort: stable, allocation-free, and no work once the list is in layer order.
    for (std::size_t i = 1; i < children.size(); ++i) {
        for (std::size_t j = i; j > 0 && children[j]->layer < children[j - 1]->layer; --j)
            std::swap(children[j], children[j - 1]);
    }
}

void Display_object_container::draw(float parent_x, float parent_y)
{
    const float ax = absolute_x(parent_x);
    const float ay = absolute_y(parent_y);
    sort_children_by_layer();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->draw(ax, ay);
}

void Display_object_container::init() {}

void Display_object_container::add_child(const std::shared_ptr<Display_object>& child)
{
    auto self = shared_from_this();
    child->parent = self;
    children.push_back(child);
}

std::shared_ptr<Display_object> Display_object_container::get_child(const std::string& child_id) const
{
    for (const auto& child : children)
        if (child->id == child_id)
            return child;
    return nullptr;
}

void Display_object_container::remove_child(const std::shared_ptr<Display_object>& child)
{
    // A copy, because the argument may be an element of the very list being compacted.
    const std::shared_ptr<Display_object> target = child;
    target->parent.reset();
    std::erase(children, target);
}

void Display_object_container::remove_children()
{
    for (const auto& child : children)
        child->parent.reset();
    children.clear();
}

}  // namespace GE
