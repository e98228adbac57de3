#include "game/screens/umbrane_screens.hpp"

namespace Game {

Main_menu_umbrane::Main_menu_umbrane(GE::Renderer* renderer_, GE::Window* window_)
    : Main_menu(renderer_, window_, "main_menu.xml")
{
}

Game_over_menu_umbrane::Game_over_menu_umbrane(GE::Renderer* renderer_, GE::Window* window_)
    : Game_over_menu(renderer_, window_, "game_over_menu.xml")
{
}

Play_UI_umbrane::Play_UI_umbrane(GE::Renderer* renderer_, GE::Window* window_)
    : Play_UI(renderer_, window_, "play_ui.xml")
{
}

Settings_menu_umbrane::Settings_menu_umbrane(GE::Display& display_, GE::Settings& settings_, GE::Save_store& saves_)
    : Settings_menu(display_, settings_, saves_, "settings_menu.xml")
{
}

std::unique_ptr<Play_UI> UI_Factory_umbrane::make_play_ui(GE::Renderer& renderer, GE::Window& window)
{
    return std::make_unique<Play_UI_umbrane>(&renderer, &window);
}

std::unique_ptr<Main_menu> UI_Factory_umbrane::make_main_menu(GE::Renderer& renderer, GE::Window& window)
{
    return std::make_unique<Main_menu_umbrane>(&renderer, &window);
}

std::unique_ptr<Settings_menu> UI_Factory_umbrane::make_settings_menu(GE::Display& display, GE::Settings& settings,
                                                                      GE::Save_store& saves)
{
    return std::make_unique<Settings_menu_umbrane>(display, settings, saves);
}

std::unique_ptr<Game_over_menu> UI_Factory_umbrane::make_game_over_menu(GE::Renderer& renderer, GE::Window& window)
{
    return std::make_unique<Game_over_menu_umbrane>(&renderer, &window);
}

}  // namespace Game
