#pragma once

#include "engine/display/display_object_container.hpp"
#include "engine/video/window.hpp"
#include "engine/widgets/stretched_pictures.hpp"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace GE {

// A screen's layout reader: the last parsed document and what the widgets it builds need.
struct Layout_loader {
    // Starts with an empty document; neither pointer is owned.
    Layout_loader(Renderer* renderer, Window* window);

    pugi::xml_document document;
    Renderer* renderer;
    Window* window;
    // The file being read and its text, so that an error can say where it is.
    std::string file;
    std::string text;
    // The element being built, the place an error is reported at.
    pugi::xml_node current;
    // The buttons' pictures at the sizes they take, kept from one build to the next.
    std::shared_ptr<Stretched_pictures> pictures = std::make_shared<Stretched_pictures>();
};

class UI;

// Parses the file and builds the children of its "ui" root into the screen; a document whose root
// is not "ui" builds nothing. Throws GE_runtime_error "Cannot load a file with UI" followed by the
// file's name and the reason when the file is missing, not a regular file, larger than 1 MB or not
// well-formed. Every later error names the file, the line and the element:
//   Layout "main_menu.xml", line 4, <label id="title">: Label text longer than 200 characters
// (an SDL_runtime_error stays one); the widgets built so far stay in place.
void load_layout(Layout_loader& loader, UI& ui, const std::string& file);

// The colour defined with this id among the "ui" element's children of the layout loaded last, or
// the renderer's replacement for it; empty when the layout defines none (an optional colour a
// screen has a default for). Labels take their colours the same way.
std::optional<SDL_Color> defined_color(const Layout_loader& loader, const std::string& id);

// Builds every child element of parent into container, in document order; stack panels recurse.
// Fonts and colours are found only among the direct children of the document's "ui" element.
void build_children(Layout_loader& loader, Display_object_container& container, pugi::xml_node parent);

}  // namespace GE
