#include "game/screens/umbrane_screens.hpp"

namespace Game {

Main_menu_umbrane::Main_menu_umbrane(GE::Renderer* renderer_, GE::Window* window_, Sounds sounds_)
    : Main_menu(renderer_, window_, sounds_, "main_menu.xml")
{
}

Game_over_menu_umbrane::Game_over_menu_umbrane(GE::Renderer* renderer_, GE::Window* window_, Sounds sounds_)
    : Game_over_menu(renderer_, window_, sounds_, "game_over_menu.xml")
{
}

Play_UI_umbrane::Play_UI_umbrane(GE::Renderer* renderer_, GE::Window* window_, Sounds sounds_)
    : Play_UI(renderer_, window_, sounds_, "play_ui.xml")
{
}

Settings_menu_umbrane::Settings_menu_umbrane(GE::Display& display_, GE::Settings& settings_, GE::Save_store& saves_,
                                             Sounds sounds_)
    : Settings_menu(display_, settings_, saves_, sounds_, "settings_menu.xml")
{
}

std::unique_ptr<Play_UI> UI_Factory_umbrane::make_play_ui(GE::Renderer& renderer, GE::Window& window)
{
    return std::make_unique<Play_UI_umbrane>(&renderer, &window, sounds);
}

std::unique_ptr<Main_menu> UI_Factory_umbrane::make_main_menu(GE::Renderer& renderer, GE::Window& window)
{
    return std::make_unique<Main_menu_umbrane>(&renderer, &window, sounds);
}

std::unique_ptr<Settings_menu> UI_Factory_umbrane::make_settings_menu(GE::Display& display, GE::Settings& settings,
                                                                      GE::Save_store& saves)
{
    return std::make_unique<Settings_menu_umbrane>(display, settings, saves, sounds);
}

std::unique_ptr<Game_over_menu> UI_Factory_umbrane::make_game_over_menu(GE::Renderer& renderer, GE::Window& window)
{
    return std::make_unique<Game_over_menu_umbrane>(&renderer, &window, sounds);
}

}  // namespace Game
