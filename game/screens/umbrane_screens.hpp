#pragma once

#include "game/screens/menus.hpp"
#include "game/screens/play_ui.hpp"
#include "game/screens/settings_menu.hpp"
#include "game/screens/ui_factory.hpp"

namespace Game {

// The game's own look: each themed screen names its layout file.
class Main_menu_umbrane : public Main_menu {
public:
    Main_menu_umbrane(GE::Renderer* renderer, GE::Window* window, Sounds sounds);
};

class Game_over_menu_umbrane : public Game_over_menu {
public:
    Game_over_menu_umbrane(GE::Renderer* renderer, GE::Window* window, Sounds sounds);
};

class Play_UI_umbrane : public Play_UI {
public:
    Play_UI_umbrane(GE::Renderer* renderer, GE::Window* window, Sounds sounds);
};

class Settings_menu_umbrane : public Settings_menu {
public:
    Settings_menu_umbrane(GE::Display& display, GE::Settings& settings, GE::Save_store& saves, Sounds sounds);
};

class UI_Factory_umbrane : public UI_Factory {
public:
    // Every screen it makes plays `sounds`.
    explicit UI_Factory_umbrane(Sounds sounds_) : sounds(sounds_) {}

    std::unique_ptr<Play_UI> make_play_ui(GE::Renderer& renderer, GE::Window& window) override;
    std::unique_ptr<Main_menu> make_main_menu(GE::Renderer& renderer, GE::Window& window) override;
    std::unique_ptr<Settings_menu> make_settings_menu(GE::Display& display, GE::Settings& settings,
                                                      GE::Save_store& saves) override;
    std::unique_ptr<Game_over_menu> make_game_over_menu(GE::Renderer& renderer, GE::Window& window) override;

private:
    Sounds sounds;
};

}  // namespace Game
