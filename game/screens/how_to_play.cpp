#include "game/screens/how_to_play.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/widgets/highlight.hpp"
#include "game/core/sounds.hpp"
#include "game/screens/button_clicks.hpp"
#include "game/screens/layout_lookup.hpp"

#include <vector>

namespace Game {

namespace {

// The example: two light cells around a fixed letter, spelling CAT. The first shows its first
// candidate, the second its third, so the picture shows that a cell holds one of a few letters.
const std::vector<char32_t> first_candidates{U'C', U'B', U'H'};
const std::vector<char32_t> last_candidates{U'P', U'N', U'T'};
constexpr int last_shown = 2;

}  // namespace

How_to_play::How_to_play(GE::Renderer* renderer_, GE::Window* window_, Sounds sounds_, const std::string& layout_file_,
                         const Glyph_style& puzzle_style)
    : Menu_screen(renderer_, window_), sounds(sounds_), layout_file(layout_file_), design_style(puzzle_style)
{
}

void How_to_play::init()
{
    load_layout(loader, *this, layout_file);
    const auto panel = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    require_child<GE::Display_object>(*panel, "back", layout_file);
    const auto place = require_child<GE::Display_object>(*this, "example_row", layout_file);
    focus.set_order(panel->get_children());

    const Glyph_style style = scaled_style(design_style, window->scale());
    const auto font = renderer->cache().get_font(style.font_file, style.font_size);
    example = std::make_shared<Word>(*renderer, *window, style.switcher_box.w, style.spacing);
    example->add_switcher(first_candidates, *font, style.switcher_box, style.switcher_image, style.switcher_color);
    example->add_letter('A', *font, style.letter_color);
    example->add_switcher(last_candidates, *font, style.switcher_box, style.switcher_image, style.switcher_color);
    for (int i = 0; i < last_shown; ++i)
        example->get_switchers().back()->next_letter();
    // The row centres itself in the window; its y is an offset from the middle.
    const float middle = static_cast<float>(window->height) * 0.5f;
    example->y = place->get_y() - middle;
}

void How_to_play::refresh()
{
    remove_children();
    init();
}

void How_to_play::draw(float parent_x, float parent_y)
{
    GE::UI::draw(parent_x, parent_y);
    if (example)
        example->draw(0.0f, 0.0f);
}

Choices How_to_play::on_click(const Run& run, float px, float py, Switch_direction)
{
    Choices chosen;
    const auto panel = require_child<GE::Display_object_container>(*this, "buttons_panel", layout_file);
    click_buttons(*panel, sounds, px, py, [&](const std::string& name) {
        focus.focus_on(name);
        for (const Choice& choice : on_button(run, name))
            chosen.push_back(choice);
        return true;
    });
    return chosen;
}

Choices How_to_play::on_button(const Run&, const std::string& name)
{
    return name == "back" ? Choices{Back{}} : Choices{};
}

Choices How_to_play::on_key(const Run& run, const SDL_KeyboardEvent& key)
{
    if (GE::menu_key(key.keysym) == GE::Menu_key::cancel)
        return key.repeat ? Choices{} : Choices{Back{}};
    if (const auto widget = focus.take_key(key)) {
        sounds.play_click();
        return on_button(run, widget->id);
    }
    return {};
}

}  // namespace Game
