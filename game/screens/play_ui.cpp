#include "game/screens/play_ui.hpp"

#include "engine/base/catalogue.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/screens/layout_lookup.hpp"
#include "game/core/sounds.hpp"

#include <cmath>
#include <vector>

namespace Game {

namespace {

constexpr Value_panel value_panels[] = {attempts_panel, score_panel, level_panel, best_score_panel};
constexpr SDL_Color default_warning_color{220, 100, 100, 255};

}  // namespace

Play_UI::Play_UI(GE::Renderer* renderer_, GE::Window* window_, Sounds sounds_, const std::string& layout_file_)
    : GE::UI(renderer_, window_), layout_file(layout_file_), sounds(sounds_)
{
}

void Play_UI::init()
{
    load_layout(loader, *this, layout_file);
    completed_label = require_child<GE::Display_object>(*this, "completed_label", layout_file);
    game_over_label = require_child<GE::Display_object>(*this, "game_over_label", layout_file);
    require_child<GE::Button>(*this, "menu", layout_file);
    // The values change during play: their font must draw every digit, not just the layout's.
    for (const auto& [panel, label] : value_panels) {
        const auto value = require_child<GE::Label>(
            *require_child<GE::Display_object_container>(*this, panel, layout_file), label, layout_file);
        value->get_font()->require_glyphs("0123456789");
        layout_colors[label] = value->get_color();
    }
    // A layout of the first version defines no warning colour.
    warning_color = GE::defined_color(loader, "warning").value_or(default_warning_color);
    // Added after the first version: a layout written for it has none of them, and the text they
    // would show is simply not shown.
    hint = get_child("hint");
    hint_button = get_child("hint_button");
    daily_done_label = get_child("daily_done_label");
    level_up = optional_announcement("level_up_label", level_up.shown);
    new_best = optional_announcement("new_best_label", new_best.shown);
    best_passed = optional_announcement("best_passed_label", best_passed.shown);
}

Play_UI::Announcement Play_UI::optional_announcement(const std::string& label_id, bool shown) const
{
    if (!get_child(label_id))
        return Announcement{nullptr, 0.0f, shown, {}};
    const auto label = require_child<GE::Label>(*this, label_id, layout_file);
    // The layout's text is checked by the loader; the numbers written in later are not.
    label->get_font()->require_glyphs("0123456789");
    const float share = window->height > 0 ? label->get_y() / static_cast<float>(window->height) : 0.0f;
    return Announcement{label, share, shown, {}};
}

void Play_UI::draw(float parent_x, float parent_y)
{
    if (completed_label && game_over_label) {
        completed_label->visible = state == Game_state::completed;
        game_over_label->visible = state == Game_state::game_over && !(daily_done && daily_done_label);
    }
    if (daily_done_label)
        daily_done_label->visible = state == Game_state::game_over && daily_done;
    if (level_up.label)
        level_up.label->visible = level_up.shown && state == Game_state::completed;
    if (new_best.label)
        new_best.label->visible = new_best.shown && state == Game_state::game_over;
    if (best_passed.label)
        best_passed.label->visible = best_passed.shown && state == Game_state::completed;
    if (hint)
        hint->visible = state == Game_state::playing;
    if (hint_button)
        hint_button->visible = state == Game_state::playing;
    GE::UI::draw(parent_x, parent_y);
}

void Play_UI::announce_level(int level) { announce(level_up, GE::trf("Level %d", {std::to_string(level)})); }

void Play_UI::announce_new_best(int score) { announce(new_best, GE::trf("New best: %d", {std::to_string(score)})); }

void Play_UI::announce_best_passed() { best_passed.shown = true; }

void Play_UI::clear_announcements()
{
    level_up.shown = false;
    new_best.shown = false;
    best_passed.shown = false;
}

void Play_UI::announce(Announcement& announcement, const std::string& text)
{
    announcement.shown = true;
    announcement.text = text;
    const auto& old = announcement.label;
    if (!old)
        return;
    // The new label is rendered before the old one leaves, so a failure leaves the overlay whole.
    auto label = std::make_shared<GE::Label>(*renderer, old->id, old->get_font(), old->get_color(), text);
    label->set_x(old->get_x());
    label->set_y(old->get_y());
    label->horizontal_align = old->horizontal_align;
    label->vertical_align = old->vertical_align;
    label->layer = old->layer;
    remove_child(old);
    add_child(label);
    announcement.label = label;
}

void Play_UI::refresh()
{
    // Sizes and fonts follow the window's scale, so the whole layout is built again, numbers kept.
    std::vector<std::string> values;
    for (const auto& [panel, label] : value_panels)
        values.push_back(value_label(panel, label)->get_text());
    const Announcement level_before = level_up;
    const Announcement best_before = new_best;
    const bool best_passed_before = best_passed.shown;
    remove_children();
    init();
    for (std::size_t i = 0; i < values.size(); ++i)
        set_panel_text(value_panels[i].panel, value_panels[i].label, values[i]);
    if (level_before.shown)
        announce(level_up, level_before.text);
    if (best_before.shown)
        announce(new_best, best_before.text);
    best_passed.shown = best_passed_before;
    const float message_y = std::trunc(static_cast<float>(window->height) * 0.25f);
    require_child<GE::Display_object>(*this, "completed_label", layout_file)->set_y(message_y);
    require_child<GE::Display_object>(*this, "game_over_label", layout_file)->set_y(message_y);
    if (const auto done = get_child("daily_done_label"))
        done->set_y(message_y);
    for (const Announcement* announcement : {&level_up, &new_best, &best_passed})
        if (announcement->label)
            announcement->label->set_y(std::trunc(static_cast<float>(window->height) * announcement->height_share));
}

Choice Play_UI::on_click(float px, float py)
{
    const auto menu = require_child<GE::Button>(*this, "menu", layout_file);
    const char* const pressed = menu->hit_test(px, py)                            ? "menu"
                                : hint_button && hint_button->hit_test(px, py) ? "hint_button"
                                                                                : nullptr;
    const Choice choice = pressed ? on_button(pressed) : Choice{No_choice{}};
    if (chose(choice))
        sounds.play_click();
    return choice;
}

Choice Play_UI::on_button(const std::string& name) const
{
    if (name == "menu")
        return Leave_play{};
    if (name == "hint_button" && state == Game_state::playing)
        return Take_hint{};
    return No_choice{};
}

void Play_UI::set_panel_value(const std::string& panel_name, const std::string& label_name, int value, bool warning)
{
    if (warning)
        warned.insert(label_name);
    else
        warned.erase(label_name);
    set_panel_text(panel_name, label_name, std::to_string(value));
}

std::shared_ptr<GE::Label> Play_UI::value_label(const std::string& panel_name, const std::string& label_name) const
{
    const auto panel = require_child<GE::Display_object_container>(*this, panel_name, layout_file);
    return require_child<GE::Label>(*panel, label_name, layout_file);
}

void Play_UI::set_panel_text(const std::string& panel_name, const std::string& label_name, const std::string& text)
{
    const auto panel = require_child<GE::Display_object_container>(*this, panel_name, layout_file);
    const auto old_label = require_child<GE::Label>(*panel, label_name, layout_file);
    // The new label is rendered before the old one leaves, so a failure leaves the panel whole.
    const auto own = layout_colors.find(label_name);
    const SDL_Color color = warned.count(label_name) != 0 ? warning_color
                            : own != layout_colors.end() ? own->second
                                                         : old_label->get_color();
    auto label = std::make_shared<GE::Label>(*renderer, old_label->id, old_label->get_font(), color, text);
    panel->remove_child(old_label);
    panel->add_child(label);
}

}  // namespace Game
