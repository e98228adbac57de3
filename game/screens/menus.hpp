#pragma once

#include "engine/ui/ui.hpp"
#include "game/words/game_state.hpp"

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

protected:
    std::string layout_file;
};

// The menu shown over a lost word: "play_again" and "exit" inside "buttons_panel".
class Game_over_menu : public GE::UI {
public:
    Game_over_menu(GE::Renderer* renderer, GE::Window* window, const std::string& layout_file);

    void init() override;
    void refresh() override;
    void on_click(float px, float py, Game_state& state);
    void on_button(const std::string& name, Game_state& state);


protected:
    std::string layout_file;
};

}  // namespace Game
