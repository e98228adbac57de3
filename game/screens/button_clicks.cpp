#include "game/screens/button_clicks.hpp"


namespace Game {

void click_buttons(const GE::Display_object_container& panel, Sounds& sounds, float px, float py,
                   const std::function<bool(const std::string&)>& act)
{
    for (std::size_t i = 0; i < panel.get_children().size(); ++i) {
        // A copy, so the child outlives whatever its action does to the screen.
        const auto child = panel.get_children()[i];
        if (!child->hit_test(px, py))
            continue;
        sounds.play_click();
        if (!act(child->id))
            return;
    }
}

}  // namespace Game
