#pragma once

#include "engine/display/display_object_container.hpp"

#include <cstdint>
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
    void add_child(const std::shared_ptr<Display_object>& child) override;

private:
    Orientation orientation;
    std::int32_t offset;
};

}  // namespace GE
