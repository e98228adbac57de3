#include "game/screens/settings_menu.hpp"

#include "engine/app/errors.hpp"
#include "engine/app/window.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "engine/widgets/label.hpp"
#include "game/screens/button_clicks.hpp"
#include "game/screens/layout_lookup.hpp"
#include "game/screens/sounds.hpp"

#include <algorithm>
#include <cctype>

namespace Game {

namespace {

const char* const list_font_file = "RobotoCondensed-Regular.ttf";
constexpr int list_font_size = 22;

void check_count(int result, const char* call)
{
    if (result < 0)
        GE::throw_sdl_error(call);
}

}  // namespace

std::string letter_spaced(const std::string& text)
{
    std::string spaced;
    for (const char c : text) {
        if (!spaced.empty())
            spaced += ' ';
        spaced += c;
    }
    return spaced;
}

std::string without_whitespace(const std::string& text)
{
    std::string packed;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            packed += c;
    return packed;
}

std::vector<std::string> list_display_modes(int max_per_display)
{
    std::vector<std::string> texts;
    const int displays = SDL_GetNumVideoDisplays();
    check_count(displays, "SDL_GetNumVideoDisplays");
    for (int d = 0; d < displays; ++d) {
        const int modes = SDL_GetNumDisplayModes(d);
        check_count(modes, "SDL_GetNumDisplayModes");
        for (int j = 0; j < std::min(modes, max_per_display); ++j) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(d, j, &mode) != 0)
                GE::throw_sdl_error("SDL_GetDisplayMode");
            texts.push_back(letter_spaced(std::to_string(mode.w) + "x" + std::to_string(mode.h)));
        }
    }
    return texts;
}

Settings_menu::Settings_menu(GE::Renderer* renderer_, GE::Window* window_, GE::Settings& settings_,
                             const std::string& layout_file_)
    : GE::UI(renderer_, window_), settings(settings_), layout_file(layout_file_)
{
}

void Settings_menu::init()
{
    load_layout(loader, *this, layout_file);
    const auto texts = list_display_modes(10);
    const auto font = GE::resource_cache().get_font(list_font_file, list_font_size);
    // Every entry reads like 1920x1080.
    font->require_glyphs("0123456789x");

    const auto main_panel = require_child<GE::Display_object_container>(*this, "main_panel", layout_file);
    const auto settings_panel = require_child<GE::Display_object_container>(*main_panel, "settings_panel", layout_file);
    const auto resolution_panel =
        require_child<GE::Display_object_container>(*settings_panel, "resolution_panel", layout_file);
    resolution_list = require_child<GE::Drop_down_list>(*resolution_panel, "resolution_list", layout_file);
    const auto buttons_panel = require_child<GE::Display_object_container>(*main_panel, "buttons_panel", layout_file);
    require_child<GE::Display_object>(*buttons_panel, "back", layout_file);
    require_child<GE::Display_object>(*buttons_panel, "apply", layout_file);

    for (const auto& text : texts) {
        auto entry = std::make_shared<GE::Label>(*renderer, "", font, resolution_list->get_color(), text);
        entries.push_back(entry);
        resolution_list->items.push_back(entry);
    }
    resolution_list->selected = current_resolution_index();

    const auto fullscreen_panel =
        require_child<GE::Display_object_container>(*settings_panel, "fullscreen_panel", layout_file);
    fullscreen_checkbox = require_child<GE::Checkbox>(*fullscreen_panel, "fullscreen_checkbox", layout_file);
    fullscreen_checkbox->set_checked(settings.fullscreen);
}

int Settings_menu::current_resolution_index() const
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (without_whitespace(entries[i]->get_text()) == settings.resolution->text)
            return static_cast<int>(i);
    // No match: the second entry, as long as there is one.
    return entries.size() >= 2 ? 1 : 0;
}

void Settings_menu::on_click(float px, float py, Screen& screen)
{
    if (resolution_list->click(px, py)) {
        play_click();
        return;
    }
    if (fullscreen_checkbox->hit_test(px, py)) {
        fullscreen_checkbox->set_checked(!fullscreen_checkbox->checked());
        play_click();
    }
    const auto main_panel = require_child<GE::Display_object_container>(*this, "main_panel", layout_file);
    // Held here: "apply" rebuilds the screen and releases the panel the walk goes through.
    const auto buttons_panel = require_child<GE::Display_object_container>(*main_panel, "buttons_panel", layout_file);
    click_buttons(*buttons_panel, px, py, [&](const std::string& name) {
        on_button(name, screen);
        return name != "apply";
    });
}

void Settings_menu::on_button(const std::string& name, Screen& screen)
{
    if (name == "back")
        screen = Screen::main_menu;
    else if (name == "apply")
        apply();
}

std::string Settings_menu::chosen_resolution() const
{
    const auto& items = resolution_list->items;
    const int index = resolution_list->selected;
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return settings.resolution->text;  // nothing listed: keep the current size
    const auto label = std::dynamic_pointer_cast<GE::Label>(items[static_cast<std::size_t>(index)]);
    return label ? without_whitespace(label->get_text()) : settings.resolution->text;
}

void Settings_menu::apply()
{
    settings.resolution = std::make_unique<GE::Resolution>(chosen_resolution());
    const int w = settings.resolution->width;
    const int h = settings.resolution->height;
    window->set_size(w, h);

    SDL_DisplayMode mode{};
    SDL_GetWindowDisplayMode(window->handle, &mode);
    mode.w = w;
    mode.h = h;
    SDL_SetWindowDisplayMode(window->handle, &mode);

    settings.fullscreen = fullscreen_checkbox->checked();
    if (SDL_SetWindowFullscreen(window->handle, settings.fullscreen ? SDL_WINDOW_FULLSCREEN : 0) != 0)
        GE::throw_sdl_error("SDL_SetWindowFullscreen");
    settings.save();

    remove_children();
    entries.clear();
    init();
    on_settings_applied();
}

}  // namespace Game
