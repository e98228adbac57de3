#include "game/screens/play_ui.hpp"

#include "engine/ui/layout_loader.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/screens/layout_lookup.hpp"
#include "game/screens/sounds.hpp"

#include <cmath>

namespace Game {

namespace {

constexpr Value_panel value_panels[] = {attempts_panel, score_panel, level_panel, best_score_panel};

}  // namespace

Play_UI::Play_UI(GE::Renderer* renderer_, GE::Window* window_, Game_state& state_, const std::string& layout_file_)
    : GE::UI(renderer_, window_), state(state_), layout_file(layout_file_)
{
}

void Play_UI::init()
{
    load_layout(loader, *this, layout_file);
    completed_label = require_child<GE::Display_object>(*this, "completed_label", layout_file);
    game_over_label = require_child<GE::Display_object>(*this, "game_over_label", layout_file);
    require_child<GE::Button>(*this, "menu", layout_file);
    // The values change during play: their font must draw every digit, not just the layout's.
    for (const auto& [panel, label] : value_panels)
        require_child<GE::Label>(*require_child<GE::Display_object_container>(*this, panel, layout_file), label,
                                 layout_file)
            ->get_font()
            ->require_glyphs("0123456789");
}

void Play_UI::draw(float parent_x, float parent_y)
{
    if (completed_label && game_over_label) {
        completed_label->visible = state == Game_state::completed;
        game_over_label->visible = state == Game_state::game_over;
    }
    GE::UI::draw(parent_x, parent_y);
}

void Play_UI::refresh()
{
    const float message_y = std::trunc(static_cast<float>(window->height) * 0.25f);
    require_child<GE::Display_object>(*this, "completed_label", layout_file)->set_y(message_y);
    require_child<GE::Display_object>(*this, "game_over_label", layout_file)->set_y(message_y);
}

void Play_UI::on_click(float px, float py, Game_state& game_state, Screen& screen)
{
    const auto menu = require_child<GE::Button>(*this, "menu", layout_file);
    if (!menu->hit_test(px, py))
        return;
    play_click();
    on_button("menu", game_state, screen);
}

void Play_UI::on_button(const std::string& name, Game_state& game_state, Screen& screen)
{
    if (name != "menu")
        return;
    if (game_state != Game_state::game_over)
        game_state = Game_state::paused;
    screen = Screen::main_menu;
}

void Play_UI::set_panel_value(const std::string& panel_name, const std::string& label_name, int value)
{
    const auto panel = require_child<GE::Display_object_container>(*this, panel_name, layout_file);
    const auto old_label = require_child<GE::Label>(*panel, label_name, layout_file);
    // The new label is rendered before the old one leaves, so a failure leaves the panel whole.
    auto label = std::make_shared<GE::Label>(*renderer, old_label->id, old_label->get_font(), old_label->get_color(),
                                             std::to_string(value));
    panel->remove_child(old_label);
    panel->add_child(label);
}

}  // namespace Game
