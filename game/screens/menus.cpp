#include "game/screens/menus.hpp"

#include "engine/base/catalogue.hpp"
#include "engine/ui/focus_ring.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/highlight.hpp"
#include "game/screens/button_clicks.hpp"
#include "game/screens/layout_lookup.hpp"
#include "game/core/sounds.hpp"
#include "game/rules/run.hpp"

#include <functional>
#include <initializer_list>
#include <vector>

namespace Game {

namespace {

const char* const resume_caption = GE::N_("Continue");
// The row under the main buttons; a layout without it shows none of its buttons.
const char* const more_panel = "more_panel";

void build_menu(GE::Layout_loader& loader, GE::UI& menu, const std::string& layout_file,
                std::initializer_list<const char*> buttons)
{
    load_layout(loader, menu, layout_file);
    const auto panel = require_child<GE::Display_object_container>(menu, "buttons_panel", layout_file);
    for (const char* id : buttons)
        require_child<GE::Display_object>(*panel, id, layout_file);
    menu.focus.set_order(panel->get_children());
}

// Every child of "buttons_panel" under the point acts, in child order.
// The keys go on from the button a click pressed.
Choices click_menu(GE::UI& menu, Sounds& sounds, const std::string& layout_file, float px, float py,
                   const std::function<Choice(const std::string&)>& choice_of)
{
    Choices chosen;
    const auto act = [&](const std::string& name) {
        menu.focus.focus_on(name);
        if (const Choice choice = choice_of(name); chose(choice))
            chosen.push_back(choice);
        return true;
    };
    click_buttons(*require_child<GE::Display_object_container>(menu, "buttons_panel", layout_file), sounds, px, py,
                  act);
    if (const auto more = menu.get_child_as<GE::Display_object_container>(more_panel))
        click_buttons(*more, sounds, px, py, act);
    return chosen;
}

Choices only(const Choice& choice) { return chose(choice) ? Choices{choice} : Choices{}; }

// S, without Ctrl or Alt, opens the statistics from the menus.
bool is_statistics_key(const SDL_KeyboardEvent& key)
{
    return key.repeat == 0 && key.keysym.sym == SDLK_s && (key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) == 0;
}

// Puts back the buttons of the row, without those `shown` refuses: a stack places a child when it
// is added, so the row closes up.
void pack_row(GE::Display_object_container& row, std::vector<std::shared_ptr<GE::Display_object>> buttons,
              const std::function<bool(const std::string&)>& shown)
{
    row.remove_children();
    for (const auto& button : buttons)
        if (shown(button->id))
            row.add_child(button);
}

}  // namespace

Main_menu::Main_menu(GE::Renderer* renderer_, GE::Window* window_, Sounds sounds_, const std::string& layout_file_)
    : Menu_screen(renderer_, window_), layout_file(layout_file_), sounds(sounds_)
{
}

void Main_menu::init()
{
    build_menu(loader, *this, layout_file, {"play", "settings", "exit"});
    const auto panel = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    if (const auto more = get_child_as<GE::Display_object_container>(more_panel)) {
        pack_row(*more, more->get_children(), [this](const std::string& button) { return resume || button != "new_game"; });
        auto order = panel->get_children();
        const auto& extra = more->get_children();
        order.insert(order.end(), extra.begin(), extra.end());
        focus.set_order(order);
    }
    if (const auto play = panel->get_child_as<GE::Button>("play")) {
        layout_caption = play->get_label()->get_text();
        play->get_label()->get_font()->require_glyphs(GE::tr(resume_caption));
    }
    show_play_caption();
}

void Main_menu::show_resume(bool paused)
{
    if (paused == resume)
        return;
    resume = paused;
    // "New game" comes or goes with the pause.
    if (get_child_as<GE::Display_object_container>(more_panel))
        refresh();
    else
        show_play_caption();
}

void Main_menu::show_play_caption()
{
    const auto panel = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    const auto play = panel->get_child_as<GE::Button>("play");
    if (!play)
        return;
    const std::string text = resume ? GE::tr(resume_caption) : layout_caption;
    const auto& old = play->get_label();
    if (old->get_text() != text)
        play->set_label(std::make_shared<GE::Label>(*renderer, old->id, old->get_font(), old->get_color(), text));
}

void Main_menu::refresh()
{
    remove_children();
    init();
}

Choices Main_menu::on_click(float px, float py)
{
    return click_menu(*this, sounds, layout_file, px, py, [this](const std::string& name) { return on_button(name); });
}

Choice Main_menu::on_button(const std::string& name) const
{
    if (name == "play")
        return Start_game{};
    if (name == "new_game")
        return New_game{};
    if (name == "daily")
        return Start_daily{};
    if (name == "statistics")
        return Open{Screen::statistics};
    if (name == "settings")
        return Open{Screen::settings};
    if (name == "how_to_play")
        return Open{Screen::how_to_play};
    if (name == "exit")
        return Quit{};
    return No_choice{};
}

Choices Main_menu::on_key(const SDL_KeyboardEvent& key)
{
    if (is_statistics_key(key))
        return {Open{Screen::statistics}};
    if (const auto widget = focus.take_key(key)) {
        sounds.play_click();
        return only(on_button(widget->id));
    }
    return {};
}

Choices Main_menu::on_click(const Run&, float px, float py, Switch_direction) { return on_click(px, py); }

Choices Main_menu::on_button(const Run&, const std::string& name) { return only(on_button(name)); }

Choices Main_menu::on_key(const Run&, const SDL_KeyboardEvent& key) { return on_key(key); }

void Main_menu::compose(GE::Display_object_container& root, const Run& run)
{
    show_resume(run.state() == Game_state::paused);
    root.add_child(shared_from_this());
}

Game_over_menu::Game_over_menu(GE::Renderer* renderer_, GE::Window* window_, Sounds sounds_,
                               const std::string& layout_file_)
    : GE::UI(renderer_, window_), layout_file(layout_file_), sounds(sounds_)
{
}

void Game_over_menu::init()
{
    build_menu(loader, *this, layout_file, {"play_again", "exit"});
    const auto panel = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    all_buttons = panel->get_children();
    pack_row(*panel, all_buttons, [this](const std::string& button) { return copy || button != "copy_result"; });
    focus.set_order(panel->get_children());
    follow_with_leave_button();
}

void Game_over_menu::show_copy(bool daily)
{
    if (daily == copy)
        return;
    copy = daily;
    const auto panel = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    pack_row(*panel, all_buttons, [this](const std::string& button) { return copy || button != "copy_result"; });
    focus.set_order(panel->get_children());
    follow_with_leave_button();
}

void Game_over_menu::set_leave_button(const std::shared_ptr<GE::Display_object>& button)
{
    leave_button = button;
    const auto panel = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    focus.set_order(panel->get_children());
    follow_with_leave_button();
}

void Game_over_menu::follow_with_leave_button()
{
    const auto button = leave_button.lock();
    if (!button)
        return;
    auto order = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file)->get_children();
    order.push_back(button);
    focus.set_order(order);
}

void Game_over_menu::refresh()
{
    remove_children();
    init();
}

Choices Game_over_menu::on_click(float px, float py)
{
    return click_menu(*this, sounds, layout_file, px, py, [this](const std::string& name) { return on_button(name); });
}

Choice Game_over_menu::on_button(const std::string& name) const
{
    if (name == "play_again")
        return Play_again{};
    if (name == "statistics")
        return Open{Screen::statistics};
    if (name == "copy_result")
        return Copy_result{};
    if (name == "exit")
        return Quit{};
    return No_choice{};
}

Choices Game_over_menu::on_key(const SDL_KeyboardEvent& key)
{
    if (GE::menu_key(key.keysym) == GE::Menu_key::cancel)
        return key.repeat ? Choices{} : Choices{Leave_play{}};
    if (is_statistics_key(key))
        return {Open{Screen::statistics}};
    if (const auto widget = focus.take_key(key)) {
        sounds.play_click();
        return widget == leave_button.lock() ? Choices{Leave_play{}} : only(on_button(widget->id));
    }
    return {};
}

}  // namespace Game
