#pragma once

#include "engine/app/window.hpp"
#include "engine/display/display_object_container.hpp"

#include <pugixml.hpp>

#include <string>

namespace GE {

// A screen's layout reader: the last parsed document and what the widgets it builds need.
struct Layout_loader {
    // Starts with an empty document; neither pointer is owned.
    Layout_loader(Renderer* renderer, Window* window);

    pugi::xml_document document;
    // The file the document came from, for error messages.
    std::string file;
    Renderer* renderer;
    Window* window;
};

class UI;

// Parses the file and builds the children of its "ui" root into the screen; a document whose root
// is not "ui" builds nothing. Throws GE_runtime_error "Can not load a file with UI" when the file
// is missing or not well-formed; a later error leaves the widgets built so far in place.
void load_layout(Layout_loader& loader, UI& ui, const std::string& file);

// Builds every child element of parent into container, in document order; stack panels recurse.
// Fonts and colours are found only among the direct children of the document's "ui" element.
void build_children(Layout_loader& loader, Display_object_container& container, pugi::xml_node parent);

}  // namespace GE
