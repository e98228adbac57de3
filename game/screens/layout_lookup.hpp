#pragma once

#include "engine/base/errors.hpp"
#include "engine/display/display_object_container.hpp"

#include <memory>
#include <string>

namespace Game {

// The direct child `id` of `parent` as a T. A layout that lacks it, or gives it another kind, is a
// broken data file: GE::GE_runtime_error naming the layout file and the id, never a null.
template <class T>
std::shared_ptr<T> require_child(const GE::Display_object_container& parent, const std::string& id,
                                 const std::string& layout_file)
{
    const auto child = parent.get_child(id);
    if (!child)
        throw GE::GE_runtime_error("The layout \"" + layout_file + "\" has no element \"" + id + "\"", layout_file);
    auto typed = std::dynamic_pointer_cast<T>(child);
    if (!typed)
        throw GE::GE_runtime_error("The element \"" + id + "\" of the layout \"" + layout_file +
                                   "\" is not of the kind the screen needs",
                                   layout_file);
    return typed;
}

}  // namespace Game
