#include "game/screens/menu_screen.hpp"

#include "engine/widgets/highlight.hpp"

namespace Game {

void Menu_screen::compose(GE::Display_object_container& root, const Run&) { root.add_child(shared_from_this()); }

void Menu_screen::clear_looks()
{
    focus.clear();
    GE::point_buttons(*this, -1.0f, -1.0f, false);
}

}  // namespace Game
