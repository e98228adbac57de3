#include "game/screens/options_menu.hpp"

#include "engine/base/catalogue.hpp"
#include "engine/ui/focus_ring.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/highlight.hpp"
#include "engine/widgets/label.hpp"
#include "game/core/sounds.hpp"
#include "game/rules/difficulty.hpp"
#include "game/rules/languages.hpp"
#include "game/screens/button_clicks.hpp"
#include "game/screens/layout_lookup.hpp"

#include <algorithm>
#include <array>
#include <memory>

namespace Game {

namespace {

constexpr int volume_step = 10;

template <class Value>
struct Named_value {
    Value value;
    const char* caption;
};

constexpr std::array<Named_value<bool>, 2> sounds{{{true, GE::N_("On")}, {false, GE::N_("Off")}}};
constexpr std::array<Named_value<GE::Palette>, 2> palettes{
    {{GE::Palette::standard, GE::N_("Standard")}, {GE::Palette::colour_safe, GE::N_("Blue-orange")}}};
constexpr std::array<Named_value<GE::Motion>, 2> motions{
    {{GE::Motion::full, GE::N_("Full")}, {GE::Motion::reduced, GE::N_("Reduced")}}};
constexpr std::array<Named_value<Difficulty>, 3> difficulties{{{Difficulty::relaxed, GE::N_("Relaxed")},
                                                               {Difficulty::normal, GE::N_("Normal")},
                                                               {Difficulty::hard, GE::N_("Hard")}}};

template <class Value, std::size_t count>
std::size_t position_of(const std::array<Named_value<Value>, count>& values, const Value& value)
{
    for (std::size_t i = 0; i < count; ++i)
        if (values[i].value == value)
            return i;
    return 0;
}

template <class Value, std::size_t count>
Value stepped(const std::array<Named_value<Value>, count>& values, const Value& value, Switch_direction direction)
{
    const std::size_t at = position_of(values, value);
    return values[direction == Switch_direction::forward ? (at + 1) % count : (at + count - 1) % count].value;
}

Difficulty difficulty_of(const GE::Settings& settings)
{
    return difficulty_named(settings.difficulty).value_or(Difficulty::normal);
}

std::string volume_caption(int percent) { return GE::trf("Effects volume: %d %%", {std::to_string(percent)}); }

std::string text_size_caption(int percent) { return GE::trf("Text size: %d %%", {std::to_string(percent)}); }

// The next (or previous) of the text sizes, wrapping; a size off the list starts from the first.
int stepped_text_size(int percent, Switch_direction direction)
{
    constexpr std::size_t count = std::size(GE::text_sizes);
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (GE::text_sizes[i] == percent)
            at = i;
    return GE::text_sizes[direction == Switch_direction::forward ? (at + 1) % count : (at + count - 1) % count];
}

}  // namespace

const std::vector<std::string> option_ids = {"sound", "effects_volume", "text_size", "palette", "motion", "difficulty", "language"};

namespace {

// The language is shown by its name in itself, whatever the interface's language.
std::string language_caption(const std::string& code) { return GE::trf("Language: %s", {language_name(code)}); }

std::string saved_language(const GE::Settings& settings)
{
    return settings.language.empty() ? "en" : settings.language;
}

}  // namespace

std::string option_caption(const std::string& id, const GE::Settings& settings)
{
    if (id == "sound")
        return GE::trf("Sound: %s", {GE::tr(sounds[position_of(sounds, settings.sound)].caption)});
    if (id == "effects_volume")
        return volume_caption(settings.effects_volume);
    if (id == "text_size")
        return text_size_caption(settings.text_size);
    if (id == "palette")
        return GE::trf("Colours: %s", {GE::tr(palettes[position_of(palettes, settings.palette)].caption)});
    if (id == "motion")
        return GE::trf("Motion: %s", {GE::tr(motions[position_of(motions, settings.motion)].caption)});
    if (id == "difficulty")
        return GE::trf("Difficulty: %s",
                       {GE::tr(difficulties[position_of(difficulties, difficulty_of(settings))].caption)});
    if (id == "language")
        return language_caption(saved_language(settings));
    return {};
}

std::vector<std::string> option_captions(const std::string& id)
{
    std::vector<std::string> captions;
    GE::Settings each;
    if (id == "effects_volume") {
        for (int percent = 0; percent <= 100; percent += volume_step)
            captions.push_back(volume_caption(percent));
        return captions;
    }
    // Every other option has a few values: step through them once.
    const std::string first = option_caption(id, each);
    if (first.empty())
        return captions;
    do {
        captions.push_back(option_caption(id, each));
        step_option(id, each, Switch_direction::forward);
    } while (option_caption(id, each) != first);
    return captions;
}

void step_option(const std::string& id, GE::Settings& settings, Switch_direction direction)
{
    const bool forward = direction == Switch_direction::forward;
    if (id == "sound")
        settings.sound = stepped(sounds, settings.sound, direction);
    else if (id == "effects_volume")
        settings.effects_volume = (settings.effects_volume + (forward ? volume_step : 100)) % (100 + volume_step);
    else if (id == "text_size")
        settings.text_size = stepped_text_size(settings.text_size, direction);
    else if (id == "palette")
        settings.palette = stepped(palettes, settings.palette, direction);
    else if (id == "motion")
        settings.motion = stepped(motions, settings.motion, direction);
    else if (id == "difficulty")
        settings.difficulty = rules_of(stepped(difficulties, difficulty_of(settings), direction)).name;
    else if (id == "language")
        settings.language = next_language(saved_language(settings), forward);
}

Options_menu::Options_menu(GE::Renderer* renderer_, GE::Window* window_, Sounds sounds_, GE::Settings& settings_,
                           GE::Save_store& saves_, const std::string& layout_file_)
    : Menu_screen(renderer_, window_), sounds(sounds_), settings(settings_), saves(saves_), layout_file(layout_file_)
{
}

void Options_menu::init()
{
    load_layout(loader, *this, layout_file);
    const auto main_panel = require_child<GE::Display_object_container>(*this, "main_panel", layout_file);
    const auto options = require_child<GE::Display_object_container>(*main_panel, "options_panel", layout_file);
    const auto buttons = require_child<GE::Display_object_container>(*main_panel, "buttons_panel", layout_file);
    const auto back = require_child<GE::Display_object>(*buttons, "back", layout_file);
    std::vector<std::shared_ptr<GE::Display_object>> order;
    for (const std::string& option : option_ids)
        if (const auto button = options->get_child_as<GE::Button>(option)) {
            for (const std::string& caption : option_captions(option))
                button->get_label()->get_font()->require_glyphs(caption);
            order.push_back(button);
        }
    order.push_back(back);
    focus.set_order(order);
    show_captions();
}

void Options_menu::show_captions()
{
    const auto main_panel = require_child<GE::Display_object_container>(*this, "main_panel", layout_file);
    const auto options = require_child<GE::Display_object_container>(*main_panel, "options_panel", layout_file);
    for (const std::string& option : option_ids) {
        const auto button = options->get_child_as<GE::Button>(option);
        if (!button)
            continue;
        const auto& old = button->get_label();
        const std::string text =
            option == "language" ? language_caption(language_in_force) : option_caption(option, settings);
        if (old->get_text() != text)
            button->set_label(std::make_shared<GE::Label>(*renderer, old->id, old->get_font(), old->get_color(), text));
    }
}

void Options_menu::refresh()
{
    remove_children();
    init();
}

Choices Options_menu::step(const std::string& name, Switch_direction direction)
{
    if (name == "back")
        return {Open{Screen::settings}};
    if (std::find(option_ids.begin(), option_ids.end(), name) == option_ids.end())
        return {};
    const bool language = name == "language";
    // Following the system, the next language is the one after the system's.
    if (language)
        settings.language = language_in_force;
    step_option(name, settings, direction);
    // A failed save is reported by the save itself; the option holds for this run all the same.
    settings.save(saves);
    if (language)
        language_in_force = settings.language;
    show_captions();
    if (language)
        return {Language_changed{settings.language}};
    return {Options_changed{}};
}

void Options_menu::show_language(const std::string& code)
{
    language_in_force = code;
    // Before the layout is built there is no button to show it on.
    if (get_child("main_panel"))
        show_captions();
}

Choices Options_menu::on_click(float px, float py, Switch_direction direction)
{
    Choices chosen;
    const auto main_panel = require_child<GE::Display_object_container>(*this, "main_panel", layout_file);
    for (const char* panel_id : {"options_panel", "buttons_panel"}) {
        const auto panel = require_child<GE::Display_object_container>(*main_panel, panel_id, layout_file);
        click_buttons(*panel, sounds, px, py, [&](const std::string& name) {
            focus.focus_on(name);
            for (const Choice& choice : step(name, direction))
                chosen.push_back(choice);
            return true;
        });
    }
    return chosen;
}

Choices Options_menu::on_button(const std::string& name) { return step(name, Switch_direction::forward); }

Choices Options_menu::on_key(const SDL_KeyboardEvent& key)
{
    if (GE::menu_key(key.keysym) == GE::Menu_key::cancel)
        return key.repeat ? Choices{} : Choices{Open{Screen::settings}};
    if (const auto widget = focus.take_key(key)) {
        sounds.play_click();
        return on_button(widget->id);
    }
    return {};
}

Choices Options_menu::on_click(const Run&, float px, float py, Switch_direction direction)
{
    return on_click(px, py, direction);
}

Choices Options_menu::on_button(const Run&, const std::string& name) { return on_button(name); }

Choices Options_menu::on_key(const Run&, const SDL_KeyboardEvent& key) { return on_key(key); }

}  // namespace Game
