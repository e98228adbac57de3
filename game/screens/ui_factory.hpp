#pragma once

#include "engine/persistence/settings.hpp"
#include "engine/video/display.hpp"
#include "engine/video/window.hpp"
#include "game/words/game_state.hpp"

#include <memory>

namespace Game {

class Game_over_menu;
class Main_menu;
class Play_UI;
class Settings_menu;

// What a screen may ask of the game that owns the screens: the settings menu, after new settings
// were applied, has the other screens re-laid-out for the new window size.
class Screens_owner {
public:
    virtual void refresh_screens() = 0;

protected:
    ~Screens_owner() = default;
};

// Where the game gets its four screens; the screens are built but not yet initialised.
class UI_Factory {
public:
    virtual std::unique_ptr<Play_UI> make_play_ui(GE::Renderer& renderer, GE::Window& window, Game_state& state) = 0;
    virtual std::unique_ptr<Main_menu> make_main_menu(GE::Renderer& renderer, GE::Window& window) = 0;
    // The settings menu applies sizes and modes, so it gets the display itself.
    virtual std::unique_ptr<Settings_menu> make_settings_menu(GE::Display& display, Screens_owner& game,
                                                              GE::Settings& settings) = 0;
    virtual std::unique_ptr<Game_over_menu> make_game_over_menu(GE::Renderer& renderer, GE::Window& window) = 0;
    virtual ~UI_Factory() = default;
};

}  // namespace Game
