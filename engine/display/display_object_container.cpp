#include "engine/display/display_object_container.hpp"

#include <algorithm>

namespace GE {

Display_object_container::Display_object_container(const std::string& id_, const SDL_FRect& rect)
    : Display_object(id_, rect)
{
}

Display_object_container::~Display_object_container() = default;

float Display_object_container::get_width() const
{
    if (children.empty())
        return 0.0f;
    float lo = children.front()->get_x();
    float hi = lo + children.front()->get_width();
    // From the second child on: asking the first one twice would double the work at every level
    // of nested containers.
    for (std::size_t i = 1; i < children.size(); ++i) {
        lo = std::min(lo, children[i]->get_x());
        hi = std::max(hi, children[i]->get_x() + children[i]->get_width());
    }
    return hi - lo;
}

float Display_object_container::get_height() const
{
    if (children.empty())
        return 0.0f;
    float lo = children.front()->get_y();
    float hi = lo + children.front()->get_height();
    // From the second child on: asking the first one twice would double the work at every level
    // of nested containers.
    for (std::size_t i = 1; i < children.size(); ++i) {
        lo = std::min(lo, children[i]->get_y());
        hi = std::max(hi, children[i]->get_y() + children[i]->get_height());
    }
    return hi - lo;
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
