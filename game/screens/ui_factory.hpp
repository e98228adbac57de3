#pragma once

#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/video/display.hpp"
#include "engine/video/window.hpp"

#include <memory>

namespace Game {

class Game_over_menu;
class Main_menu;
class Play_UI;
class Settings_menu;

// Where the game gets its four screens; the screens are built but not yet initialised.
class UI_Factory {
public:
    virtual std::unique_ptr<Play_UI> make_play_ui(GE::Renderer& renderer, GE::Window& window) = 0;
    virtual std::unique_ptr<Main_menu> make_main_menu(GE::Renderer& renderer, GE::Window& window) = 0;
    // The settings menu applies sizes and modes, so it gets the display itself.
    virtual std::unique_ptr<Settings_menu> make_settings_menu(GE::Display& display, GE::Settings& settings,
                                                              GE::Save_store& saves) = 0;
    virtual std::unique_ptr<Game_over_menu> make_game_over_menu(GE::Renderer& renderer, GE::Window& window) = 0;
    virtual ~UI_Factory() = default;
};

}  // namespace Game
