#pragma once

#include "engine/app/settings.hpp"
#include "engine/ui/ui.hpp"
#include "game/words/game_state.hpp"

#include <memory>
#include <string>
#include <vector>

namespace GE {
class Checkbox;
class Drop_down_list;
class Label;
}  // namespace GE

namespace Game {

// The display-mode texts of every display, at most max_per_display each, in SDL's order
// (duplicates kept), letter-spaced. Throws GE::SDL_runtime_error when SDL cannot list them.
std::vector<std::string> list_display_modes(int max_per_display);
// One space between every two characters: "800x600" gives "8 0 0 x 6 0 0".
std::string letter_spaced(const std::string& text);
// The text without any whitespace: "8 0 0 x 6 0 0" gives "800x600".
std::string without_whitespace(const std::string& text);

// Resolution and full screen. Choices stay in the controls until "apply"; "back" applies nothing.
class Settings_menu : public GE::UI {
public:
    Settings_menu(GE::Renderer* renderer, GE::Window* window, GE::Settings& settings, const std::string& layout_file);

    // Builds the layout, lists the display modes, preselects the current resolution and sets the
    // check box; throws when a named element is missing or of another kind.
    void init() override;
    // Called after the new settings were applied and this screen was rebuilt.
    virtual void on_settings_applied() = 0;
    // The list first (a click it takes ends there), then the check box, then the buttons.
    void on_click(float px, float py, Screen& screen);
    // "back" returns to the main menu; "apply" applies the controls; other names do nothing.
    void on_button(const std::string& name, Screen& screen);
    // The first entry equal to the current resolution; else the second entry, or the first when
    // there are fewer than two.
    int current_resolution_index() const;

    const std::vector<std::shared_ptr<GE::Label>>& get_entries() const { return entries; }
    const std::shared_ptr<GE::Drop_down_list>& get_resolution_list() const { return resolution_list; }
    const std::shared_ptr<GE::Checkbox>& get_fullscreen_checkbox() const { return fullscreen_checkbox; }
protected:
    GE::Settings& settings;
    std::vector<std::shared_ptr<GE::Label>> entries;
    std::shared_ptr<GE::Drop_down_list> resolution_list;
    std::shared_ptr<GE::Checkbox> fullscreen_checkbox;
    std::string layout_file;

private:
    void apply();
    std::string chosen_resolution() const;
};

}  // namespace Game
