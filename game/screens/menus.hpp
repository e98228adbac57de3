#pragma once

#include "engine/ui/ui.hpp"

#include <SDL.h>
#include "game/words/game_state.hpp"

#include <memory>
#include <string>

namespace Game {

// The menu shown at start and whenever the player leaves play: "play", "settings", "exit"
// inside "buttons_panel".
class Main_menu : public GE::UI {
public:
    Main_menu(GE::Renderer* renderer, GE::Window* window, const std::string& layout_file);

    // Builds the layout; throws when it lacks "buttons_panel" or one of the three buttons.
    void init() override;
    // Rebuilds the whole layout for the current window size.
    void refresh() override;
    // Every child of "buttons_panel" under the point plays "click" and acts, in child order.
    void on_click(float px, float py, Game_state& state, Screen& screen);
    // The action of one button, without the sound; unknown names do nothing.
    void on_button(const std::string& name, Game_state& state, Screen& screen);
    // Moves the focus over the buttons or activates the focused one; Escape does nothing here.
    void on_key(const SDL_KeyboardEvent& key, Game_state& state, Screen& screen);
    // While a game is paused the "play" button says "Continue", otherwise what the layout says;
    // kept across refresh. Nothing changes when "play" is not a button.
    void show_resume(bool paused);

protected:
    std::string layout_file;

private:
    void show_play_caption();

    bool resume = false;
    std::string layout_caption;
};

// The menu shown over a lost word: "play_again" and "exit" inside "buttons_panel".
class Game_over_menu : public GE::UI {
public:
    Game_over_menu(GE::Renderer* renderer, GE::Window* window, const std::string& layout_file);

    void init() override;
    void refresh() override;
    void on_click(float px, float py, Game_state& state);
    void on_button(const std::string& name, Game_state& state);
    // As the main menu's, and Escape, or the leave button, leaves for the main menu.
    void on_key(const SDL_KeyboardEvent& key, Game_state& state, Screen& screen);
    // The play overlay's way back to the main menu, shown with this menu: the keys reach it after
    // this menu's own buttons. Held weakly; set it again after the overlay is rebuilt.
    void set_leave_button(const std::shared_ptr<GE::Display_object>& button);

protected:
    std::string layout_file;

private:
    void follow_with_leave_button();

    std::weak_ptr<GE::Display_object> leave_button;
};

}  // namespace Game
