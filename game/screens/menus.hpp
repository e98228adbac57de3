#pragma once

#include "engine/ui/ui.hpp"
#include "game/core/sounds.hpp"
#include "game/screens/menu_screen.hpp"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace Game {

// The menu shown at start and whenever the player leaves play: "play", "settings", "exit"
// inside "buttons_panel", and when the layout has it, the row "more_panel" with "new_game" (shown
// while a game is paused), "daily" and "statistics".
class Main_menu : public Menu_screen {
public:
    Main_menu(GE::Renderer* renderer, GE::Window* window, Sounds sounds, const std::string& layout_file);

    // Builds the layout; throws when it lacks "buttons_panel" or one of the three buttons.
    void init() override;
    // Rebuilds the whole layout for the current window size.
    void refresh() override;
    // Every child of "buttons_panel" under the point plays "click" and chooses, in child order.
    Choices on_click(float px, float py);
    // The choice of one button, without the sound: "play" starts (or goes on with) the game,
    // "settings" opens the settings, "how_to_play" the page on playing (a layout of the first version
    // has no such button), "exit" quits; unknown names choose nothing.
    Choice on_button(const std::string& name) const;
    // Moves the focus over the buttons or activates the focused one; Escape does nothing here.
    Choices on_key(const SDL_KeyboardEvent& key);
    // While a game is paused the "play" button says "Continue", otherwise what the layout says;
    // kept across refresh. Nothing changes when "play" is not a button.
    void show_resume(bool paused);

    Choices on_click(const Run& run, float px, float py, Switch_direction direction) override;
    Choices on_button(const Run& run, const std::string& name) override;
    Choices on_key(const Run& run, const SDL_KeyboardEvent& key) override;
    // Shows "Continue" while the run is paused.
    void compose(GE::Display_object_container& root, const Run& run) override;

protected:
    std::string layout_file;
    Sounds sounds;

private:
    void show_play_caption();

    bool resume = false;
    std::string layout_caption;
};

// The menu shown over a lost word: "play_again" and "exit" inside "buttons_panel", and when the
// layout has them "statistics" and "copy_result".
class Game_over_menu : public GE::UI {
public:
    Game_over_menu(GE::Renderer* renderer, GE::Window* window, Sounds sounds, const std::string& layout_file);

    void init() override;
    void refresh() override;
    Choices on_click(float px, float py);
    // "play_again" plays again, "exit" quits; unknown names choose nothing.
    Choice on_button(const std::string& name) const;
    // As the main menu's, and Escape, or the leave button, leaves for the main menu.
    Choices on_key(const SDL_KeyboardEvent& key);
    // "copy_result" is in the row after a daily run only; the row closes up without it.
    void show_copy(bool daily);
    // The play overlay's way back to the main menu, shown with this menu: the keys reach it after
    // this menu's own buttons. Held weakly; set it again after the overlay is rebuilt.
    void set_leave_button(const std::shared_ptr<GE::Display_object>& button);

protected:
    std::string layout_file;
    Sounds sounds;

private:
    void follow_with_leave_button();

    std::weak_ptr<GE::Display_object> leave_button;
    // Every button of the layout's row, shown or not.
    std::vector<std::shared_ptr<GE::Display_object>> all_buttons;
    bool copy = false;
};

}  // namespace Game
