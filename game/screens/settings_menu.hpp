#pragma once

#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/video/display.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/sounds.hpp"
#include "game/screens/menu_screen.hpp"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace GE {
class Checkbox;
class Drop_down_list;
class Label;
}  // namespace GE

namespace Game {

// The display-mode sizes of every display as list entries: each size once, largest first, at most
// max_per_display distinct sizes from each display. Throws GE::SDL_runtime_error when SDL cannot
// list them.
std::vector<std::string> list_display_modes(int max_per_display);
// The same from given modes (width, height) per display, in any order and with repeats.
std::vector<std::string> distinct_sizes(const std::vector<std::vector<SDL_Point>>& modes_per_display,
                                        int max_per_display);
// A size as the list shows it: 800, 600 give "800 x 600".
std::string size_entry(int width, int height);
// The text without any whitespace: "800 x 600" gives "800x600".
std::string without_whitespace(const std::string& text);

// Resolution and full screen. Choices stay in the controls until "apply"; "back" applies nothing
// and drops them.
class Settings_menu : public Menu_screen {
public:
    // The display's window and renderer are the screen's; "apply" applies through the display.
    Settings_menu(GE::Display& display, GE::Settings& settings, GE::Save_store& saves, Sounds sounds,
                  const std::string& layout_file);

    // Builds the layout, lists the display modes with the current size among them, preselects it
    // and sets the check box; throws when a named element is missing or of another kind.
    void init() override;
    // Rebuilds the whole screen for the current window size and the settings in force.
    void refresh() override;
    // The list first (a click it takes ends there), then the check box, then the buttons.
    Choices on_click(float px, float py);
    // "back" resets the controls to the settings in force and goes back; "apply" applies the
    // controls and reports the new settings in force (this screen is rebuilt already); "options"
    // opens the options, the controls kept; other names do nothing.
    Choices on_button(const std::string& name);
    // The focus moves over the list, the check box and the buttons; Enter or Space opens the list,
    // toggles the box or presses a button; in the open list Up and Down choose and Enter picks;
    // Escape closes the open list, or else goes back.
    Choices on_key(const SDL_KeyboardEvent& key);

    Choices on_click(const Run& run, float px, float py, Switch_direction direction) override;
    Choices on_button(const Run& run, const std::string& name) override;
    Choices on_key(const Run& run, const SDL_KeyboardEvent& key) override;
    // The first entry of the size in force (the window's in full screen, the settings' windowed
    // size otherwise); else the first entry.
    int current_resolution_index() const;
    // Selects the current resolution and sets the check box from the settings.
    void show_settings_in_force();

    const std::vector<std::shared_ptr<GE::Label>>& get_entries() const { return entries; }
    const std::shared_ptr<GE::Drop_down_list>& get_resolution_list() const { return resolution_list; }
    const std::shared_ptr<GE::Checkbox>& get_fullscreen_checkbox() const { return fullscreen_checkbox; }
    // The layout's Speak box; null in a layout of the first version, which has none, and in a
    // build that cannot speak, which leaves the box, its label and "speak_gap" out.
    const std::shared_ptr<GE::Checkbox>& get_speak_checkbox() const { return speak_checkbox; }
    // Whether Speak can be heard: a Speak that found no speech server has "speak_label" say it is
    // unavailable. Kept across rebuilds.
    void show_speech_unavailable(bool unavailable);
protected:
    GE::Display& display;
    GE::Settings& settings;
    GE::Save_store& saves;
    Sounds sounds;
    std::vector<std::shared_ptr<GE::Label>> entries;
    std::shared_ptr<GE::Drop_down_list> resolution_list;
    std::shared_ptr<GE::Checkbox> fullscreen_checkbox;
    std::shared_ptr<GE::Checkbox> speak_checkbox;
    std::string layout_file;

private:
    void apply();
    void show_speak_label();
    bool speech_unavailable = false;
    void on_list_key(const SDL_KeyboardEvent& key);
    Choices activate(const std::string& name);
    std::string chosen_resolution() const;
    // The size in force: the window's in full screen, else the windowed size of the settings.
    SDL_Point current_size() const;
};

}  // namespace Game
