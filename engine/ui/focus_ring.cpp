#include "engine/ui/focus_ring.hpp"

#include "engine/display/display_object.hpp"
#include "engine/widgets/highlight.hpp"

namespace GE {

void Focus_ring::set_order(const std::vector<std::shared_ptr<Display_object>>& widgets)
{
    order.assign(widgets.begin(), widgets.end());
    if (index >= static_cast<int>(order.size()))
        index = order.empty() ? -1 : static_cast<int>(order.size()) - 1;
}

void Focus_ring::move(int delta)
{
    const int count = static_cast<int>(order.size());
    if (count == 0)
        return;
    shown = true;
    if (index < 0) {
        index = 0;
        return;
    }
    index = ((index + delta) % count + count) % count;
}

std::shared_ptr<Display_object> Focus_ring::take_key(const SDL_KeyboardEvent& key)
{
    switch (menu_key(key.keysym)) {
    case Menu_key::next:
        move(1);
        return nullptr;
    case Menu_key::previous:
        move(-1);
        return nullptr;
    case Menu_key::activate:
        // Enter on a screen nobody has moved over yet presses its first widget.
        if (index < 0 && !order.empty())
            index = 0;
        shown = !order.empty();
        // A held key repeats; one press is one activation.
        return key.repeat ? nullptr : focused();
    default:
        return nullptr;
    }
}

void Focus_ring::clear()
{
    index = -1;
    shown = false;
}

void Focus_ring::start_on_first()
{
    index = order.empty() ? -1 : 0;
    shown = index == 0;
}

bool Focus_ring::focus_on(const std::string& id)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto widget = order[i].lock();
        if (widget && widget->id == id) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void Focus_ring::hide() { shown = false; }

std::shared_ptr<Display_object> Focus_ring::focused() const
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return nullptr;
    return order[static_cast<std::size_t>(index)].lock();
}

void Focus_ring::draw(const Renderer& renderer, float scale) const
{
    if (!shown)
        return;
    if (const auto widget = focused())
        draw_focus_frame(renderer, widget->absolute_rect(), scale);
}

Menu_key menu_key(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_TAB:
        return (key.mod & KMOD_SHIFT) != 0 ? Menu_key::previous : Menu_key::next;
    case SDLK_DOWN:
    case SDLK_RIGHT:
        return Menu_key::next;
    case SDLK_UP:
    case SDLK_LEFT:
        return Menu_key::previous;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        return Menu_key::activate;
    case SDLK_ESCAPE:
        return Menu_key::cancel;
    default:
        return Menu_key::none;
    }
}

void draw_focus_frame(const Renderer& renderer, const SDL_FRect& around, float scale)
{
    draw_ring(renderer, around, scale);
}

}  // namespace GE
