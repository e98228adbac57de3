#pragma once

#include "engine/display/display_object_container.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace GE {

enum class Orientation : std::int32_t { horizontal = 0, vertical = 1 };

// A container that lines its children up along one axis with a fixed gap after each child.
// Places a child once, when it is added: later size changes or removals move nothing.
class Stack_panel : public Display_object_container {
public:
    Stack_panel(const std::string& id, Orientation orientation, int offset);

    // Sets the new child's x (horizontal) or y (vertical) to the sizes of the children already
    // present plus one offset after each; the other coordinate keeps its value. The first lands at 0.
    // A horizontal panel with a row width starts a new row, one offset below the last, for a
    // child that would reach past it.
    void add_child(const std::shared_ptr<Display_object>& child) override;

    // The widest a row of a horizontal panel may be; 0 (the default) keeps one row however wide.
    // Applies to the children added from now on.
    void set_row_width(float widest) { row_width = widest; }

private:
    Orientation orientation;
    std::int32_t offset;
    float row_width = 0.0f;
    // Where the current row of a horizontal panel starts, and each child's own y within its row.
    float row_top = 0.0f;
    struct Own_y {
        std::weak_ptr<Display_object> child;
        float y;
    };
    std::map<const Display_object*, Own_y> own_y;
};

}  // namespace GE
