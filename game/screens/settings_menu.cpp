#include "game/screens/settings_menu.hpp"

#include "engine/base/catalogue.hpp"
#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/ui/focus_ring.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/video/window.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "engine/widgets/highlight.hpp"
#include "engine/widgets/label.hpp"
#include "game/screens/button_clicks.hpp"
#include "game/screens/layout_lookup.hpp"
#include "game/core/announcer.hpp"
#include "game/core/sounds.hpp"

#include <algorithm>
#include <cctype>

namespace Game {

namespace {

const char* const list_font_file = "RobotoCondensed-Regular.ttf";
constexpr int list_font_size = 22;
// The most the entries grow with the text size: they stay inside the list's box.
constexpr int list_largest_size = 26;

void check_count(int result, const char* call)
{
    if (result < 0)
        GE::throw_sdl_error(call);
}

}  // namespace

std::string size_entry(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

std::string without_whitespace(const std::string& text)
{
    std::string packed;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            packed += c;
    return packed;
}

std::string size_text(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::vector<std::string> distinct_sizes(const std::vector<std::vector<SDL_Point>>& modes_per_display,
                                        int max_per_display)
{
    const auto larger = [](SDL_Point a, SDL_Point b) { return a.x != b.x ? a.x > b.x : a.y > b.y; };
    const auto same = [](SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; };
    std::vector<SDL_Point> sizes;
    for (auto modes : modes_per_display) {
        // Refresh rates and colour depths give the same size several times: each counts once.
        std::sort(modes.begin(), modes.end(), larger);
        modes.erase(std::unique(modes.begin(), modes.end(), same), modes.end());
        if (modes.size() > static_cast<std::size_t>(std::max(max_per_display, 0)))
            modes.resize(static_cast<std::size_t>(std::max(max_per_display, 0)));
        sizes.insert(sizes.end(), modes.begin(), modes.end());
    }
    // A size two displays share is listed once.
    std::sort(sizes.begin(), sizes.end(), larger);
    sizes.erase(std::unique(sizes.begin(), sizes.end(), same), sizes.end());
    std::vector<std::string> texts;
    for (const SDL_Point size : sizes)
        texts.push_back(size_entry(size.x, size.y));
    return texts;
}

std::vector<std::string> list_display_modes(int max_per_display)
{
    std::vector<std::vector<SDL_Point>> modes_per_display;
    const int displays = SDL_GetNumVideoDisplays();
    check_count(displays, "SDL_GetNumVideoDisplays");
    for (int d = 0; d < displays; ++d) {
        const int modes = SDL_GetNumDisplayModes(d);
        check_count(modes, "SDL_GetNumDisplayModes");
        auto& sizes = modes_per_display.emplace_back();
        for (int j = 0; j < modes; ++j) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(d, j, &mode) != 0)
                GE::throw_sdl_error("SDL_GetDisplayMode");
            sizes.push_back(SDL_Point{mode.w, mode.h});
        }
    }
    return distinct_sizes(modes_per_display, max_per_display);
}

Settings_menu::Settings_menu(GE::Display& display_, GE::Settings& settings_, GE::Save_store& saves_,
                             Sounds sounds_, const std::string& layout_file_)
    : Menu_screen(&display_.renderer(), &display_.window()),
      display(display_),
      settings(settings_),
      saves(saves_),
      sounds(sounds_),
      layout_file(layout_file_)
{
}

void Settings_menu::init()
{
    load_layout(loader, *this, layout_file);
    auto texts = list_display_modes(10);
    // The size in force is always offered, first when it is no display mode, so that "apply"
    // without a change keeps it.
    const SDL_Point in_force = current_size();
    const std::string current = size_entry(in_force.x, in_force.y);
    if (std::find(texts.begin(), texts.end(), current) == texts.end())
        texts.insert(texts.begin(), current);
    const auto font = renderer->cache().get_font(
        list_font_file, GE::text_points(list_font_size, list_largest_size, window->scale(), renderer->text_scale));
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
    const auto fullscreen_panel =
        require_child<GE::Display_object_container>(*settings_panel, "fullscreen_panel", layout_file);
    fullscreen_checkbox = require_child<GE::Checkbox>(*fullscreen_panel, "fullscreen_checkbox", layout_file);
    // Added after the first version: without it, Speak is simply not offered.
    speak_checkbox = fullscreen_panel->get_child("speak_checkbox")
                         ? require_child<GE::Checkbox>(*fullscreen_panel, "speak_checkbox", layout_file)
                         : nullptr;
    // A build that cannot speak (Windows, the browser with its live region) does not offer it.
    if (speak_checkbox && !speech_built_in()) {
        for (const char* part_id : {"speak_gap", "speak_checkbox", "speak_label"})
            if (const auto part = fullscreen_panel->get_child(part_id))
                fullscreen_panel->remove_child(part);
        speak_checkbox = nullptr;
    }
    show_speak_label();
    show_settings_in_force();
    std::vector<std::shared_ptr<GE::Display_object>> order{resolution_list, fullscreen_checkbox};
    if (speak_checkbox)
        order.push_back(speak_checkbox);
    order.push_back(buttons_panel->get_child("back"));
    order.push_back(buttons_panel->get_child("apply"));
    // "more_panel" came after the first version's layout: without it the options are not offered.
    if (const auto more = get_child_as<GE::Display_object_container>("more_panel"))
        for (const auto& button : more->get_children())
            order.push_back(button);
    focus.set_order(order);
}

void Settings_menu::show_speech_unavailable(bool unavailable)
{
    if (unavailable == speech_unavailable)
        return;
    speech_unavailable = unavailable;
    show_speak_label();
}

void Settings_menu::show_speak_label()
{
    if (!speak_checkbox)
        return;
    const auto main_panel = require_child<GE::Display_object_container>(*this, "main_panel", layout_file);
    const auto settings_panel = require_child<GE::Display_object_container>(*main_panel, "settings_panel", layout_file);
    const auto panel = require_child<GE::Display_object_container>(*settings_panel, "fullscreen_panel", layout_file);
    const auto label = panel->get_child_as<GE::Label>("speak_label");
    if (!label)
        return;
    const char* text = speech_unavailable ? GE::tr("Speak (unavailable)") : GE::tr("Speak");
    if (label->get_text() == text)
        return;
    // Rendered before the old one leaves; the panel's last child, it takes the same place.
    auto shown = std::make_shared<GE::Label>(*renderer, label->id, label->get_font(), label->get_color(), text);
    panel->remove_child(label);
    panel->add_child(shown);
}

void Settings_menu::show_settings_in_force()
{
    resolution_list->selected = current_resolution_index();
    fullscreen_checkbox->set_checked(settings.fullscreen);
    if (speak_checkbox)
        speak_checkbox->set_checked(settings.speak);
}

void Settings_menu::refresh()
{
    remove_children();
    entries.clear();
    init();
}

SDL_Point Settings_menu::current_size() const
{
    // Full screen shows the display's mode, which need not be the windowed size the settings keep.
    if (settings.fullscreen && window->width > 0 && window->height > 0)
        return SDL_Point{window->width, window->height};
    return SDL_Point{settings.resolution->width, settings.resolution->height};
}

int Settings_menu::current_resolution_index() const
{
    const SDL_Point in_force = current_size();
    const std::string current = size_text(in_force.x, in_force.y);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (without_whitespace(entries[i]->get_text()) == current)
            return static_cast<int>(i);
    return 0;
}

Choices Settings_menu::on_click(float px, float py)
{
    // The keys go on from whatever a click pressed.
    if (resolution_list->click(px, py)) {
        focus.focus_on(resolution_list->id);
        sounds.play_click();
        return {};
    }
    if (fullscreen_checkbox->hit_test(px, py)) {
        focus.focus_on(fullscreen_checkbox->id);
        fullscreen_checkbox->set_checked(!fullscreen_checkbox->checked());
        sounds.play_click();
    }
    if (speak_checkbox && speak_checkbox->hit_test(px, py)) {
        focus.focus_on(speak_checkbox->id);
        speak_checkbox->set_checked(!speak_checkbox->checked());
        sounds.play_click();
    }
    const auto main_panel = require_child<GE::Display_object_container>(*this, "main_panel", layout_file);
    // Held here: "apply" rebuilds the screen and releases the panel the walk goes through.
    const auto buttons_panel = require_child<GE::Display_object_container>(*main_panel, "buttons_panel", layout_file);
    Choices chosen;
    bool applied = false;
    click_buttons(*buttons_panel, sounds, px, py, [&](const std::string& name) {
        focus.focus_on(name);
        for (const Choice& choice : on_button(name))
            chosen.push_back(choice);
        applied = name == "apply";
        return !applied;
    });
    if (applied)
        return chosen;
    if (const auto more = get_child_as<GE::Display_object_container>("more_panel"))
        click_buttons(*more, sounds, px, py, [&](const std::string& name) {
            focus.focus_on(name);
            for (const Choice& choice : on_button(name))
                chosen.push_back(choice);
            return true;
        });
    return chosen;
}

Choices Settings_menu::on_button(const std::string& name)
{
    if (name == "back") {
        // Choices not applied are dropped: the next visit shows what is in force.
        show_settings_in_force();
        return {Back{}};
    }
    if (name == "apply") {
        apply();
        return {Settings_applied{}};
    }
    if (name == "options")
        return {Open{Screen::options}};
    return {};
}

Choices Settings_menu::on_key(const SDL_KeyboardEvent& key)
{
    if (resolution_list->is_opened()) {
        on_list_key(key);
        return {};
    }
    if (GE::menu_key(key.keysym) == GE::Menu_key::cancel)
        return key.repeat ? Choices{} : on_button("back");
    if (const auto widget = focus.take_key(key)) {
        sounds.play_click();
        return activate(widget->id);
    }
    return {};
}

Choices Settings_menu::on_click(const Run&, float px, float py, Switch_direction) { return on_click(px, py); }

Choices Settings_menu::on_button(const Run&, const std::string& name) { return on_button(name); }

Choices Settings_menu::on_key(const Run&, const SDL_KeyboardEvent& key) { return on_key(key); }

void Settings_menu::on_list_key(const SDL_KeyboardEvent& key)
{
    const int last = static_cast<int>(resolution_list->items.size()) - 1;
    switch (GE::menu_key(key.keysym)) {
    case GE::Menu_key::next:
        resolution_list->selected = std::min(resolution_list->selected + 1, last);
        break;
    case GE::Menu_key::previous:
        resolution_list->selected = std::max(resolution_list->selected - 1, 0);
        break;
    case GE::Menu_key::activate:
    case GE::Menu_key::cancel:
        if (!key.repeat) {
            sounds.play_click();
            resolution_list->set_opened(false);
        }
        break;
    case GE::Menu_key::none:
        break;
    }
}

Choices Settings_menu::activate(const std::string& name)
{
    if (name == resolution_list->id)
        resolution_list->set_opened(true);
    else if (name == fullscreen_checkbox->id)
        fullscreen_checkbox->set_checked(!fullscreen_checkbox->checked());
    else if (speak_checkbox && name == speak_checkbox->id)
        speak_checkbox->set_checked(!speak_checkbox->checked());
    else
        return on_button(name);
    return {};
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
    if (speak_checkbox)
        settings.speak = speak_checkbox->checked();
    display.apply(settings, chosen_resolution(), fullscreen_checkbox->checked());
    // A failed save is reported by the save itself; the new settings stay in force.
    settings.save(saves);

    refresh();
}

}  // namespace Game
