#pragma once

#include "engine/display/display_object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace GE {

// A display object that owns an ordered list of children and draws them in layer order.
// Built in two phases: place it under a std::shared_ptr, then call init().
class Display_object_container : public Display_object,
                                 public std::enable_shared_from_this<Display_object_container> {
public:
    Display_object_container() = default;
    Display_object_container(const std::string& id, const SDL_FRect& rect);
    ~Display_object_container() override;

    // Extent of the children's stored offsets plus sizes; 0 without children.
    float get_width() const override;
    float get_height() const override;
    // Sorts the children by layer in place (stable), then draws each at this container's position.
    void draw(float parent_x, float parent_y) override;
    using Display_object::draw;
    // Builds the children; the creator calls it once the container has a shared owner.
    virtual void init();
    // Appends the child and makes this its parent; throws std::bad_weak_ptr without a shared owner.
    virtual void add_child(const std::shared_ptr<Display_object>& child);

    // First direct child with exactly this id; an empty pointer when none has it.
    std::shared_ptr<Display_object> get_child(const std::string& child_id) const;
    // get_child viewed as T; empty when no child has the id or it is not a T.
    template <class T>
    std::shared_ptr<T> get_child_as(const std::string& child_id) const
    {
        return std::dynamic_pointer_cast<T>(get_child(child_id));
    }
    // Clears the child's parent (even when it is not ours) and drops every entry of it.
    void remove_child(const std::shared_ptr<Display_object>& child);
    // Clears every child's parent, then empties the list.
    void remove_children();
    const std::vector<std::shared_ptr<Display_object>>& get_children() const { return children; }

protected:
    std::vector<std::shared_ptr<Display_object>> children;

private:
    void sort_children_by_layer();
};

}  // namespace GE
