#pragma once

#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/sounds.hpp"
#include "game/screens/menu_screen.hpp"

#include <SDL.h>

#include <string>
#include <vector>

namespace Game {

// The buttons of the options, by id, in the order the screen lists them.
extern const std::vector<std::string> option_ids;

// What the option's button says for the settings ("Sound: On"); empty for an unknown id.
std::string option_caption(const std::string& id, const GE::Settings& settings);
// Every caption the option can show, so its font is checked before the first one is drawn.
std::vector<std::string> option_captions(const std::string& id);
// Moves the option to its next value (forward) or its previous one, wrapping: the volume goes in
// steps of 10 from 0 to 100, the text size through 100, 125, 150 and 200 %. Nothing for an unknown id.
void step_option(const std::string& id, GE::Settings& settings, Switch_direction direction);

// Sound, effects volume, text size, colours, motion, difficulty and language, each a button showing its value. A
// click (or Enter) moves the option to its next value, a right click to its previous one; the
// change is saved at once and reported, so the game applies it at once.
class Options_menu : public Menu_screen {
public:
    // The settings are saved into the store at each change; both outlive the screen.
    Options_menu(GE::Renderer* renderer, GE::Window* window, Sounds sounds, GE::Settings& settings,
                 GE::Save_store& saves, const std::string& layout_file);

    // Builds the layout with each option's caption; throws when it lacks "main_panel", in it
    // "options_panel" and "buttons_panel", or "back" in the latter. An option without its button
    // is not offered.
    void init() override;
    void refresh() override;
    // An option under the point steps (the right button backward); "back" goes back to the
    // settings.
    Choices on_click(float px, float py, Switch_direction direction);
    // An option's id steps it forward; "back" goes back; other names choose nothing. The language
    // steps from the one in force and reports Language_changed instead of Options_changed.
    Choices on_button(const std::string& name);
    // The language the game plays in, which the language button shows (the system's while none is
    // saved).
    void show_language(const std::string& code);
    // The focus moves over the options and "back"; Enter or Space steps the focused option or
    // presses "back"; Escape goes back to the settings.
    Choices on_key(const SDL_KeyboardEvent& key);

    Choices on_click(const Run& run, float px, float py, Switch_direction direction) override;
    Choices on_button(const Run& run, const std::string& name) override;
    Choices on_key(const Run& run, const SDL_KeyboardEvent& key) override;

private:
    Choices step(const std::string& name, Switch_direction direction);
    void show_captions();

    Sounds sounds;
    GE::Settings& settings;
    GE::Save_store& saves;
    std::string layout_file;
    std::string language_in_force = "en";
};

}  // namespace Game
