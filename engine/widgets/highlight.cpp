#include "engine/widgets/highlight.hpp"

#include "engine/base/errors.hpp"
#include "engine/video/window.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/drop_down_list.hpp"

namespace GE {

namespace {

// The ring sits this far outside the widget, so it reads on dark and on light widgets alike.
constexpr float ring_gap = 3.0f;
constexpr float ring_thickness = 2.0f;

bool point_buttons_under(const Display_object_container& root, float px, float py, bool held, bool shown)
{
    bool changed = false;
    for (const auto& child : root.get_children()) {
        const bool child_shown = shown && child->visible;
        if (const auto button = std::dynamic_pointer_cast<Button>(child)) {
            const Highlight look = highlight_for(child_shown && button->hit_test(px, py), held);
            changed |= look != button->highlight;
            button->highlight = look;
        }
        if (const auto list = std::dynamic_pointer_cast<Drop_down_list>(child))
            changed |= child_shown ? list->point(px, py) : list->point(-1.0f, -1.0f);
        if (const auto container = std::dynamic_pointer_cast<Display_object_container>(child))
            changed |= point_buttons_under(*container, px, py, held, child_shown);
    }
    return changed;
}

}  // namespace

Highlight highlight_for(bool under_pointer, bool held)
{
    if (!under_pointer)
        return Highlight::none;
    return held ? Highlight::pressed : Highlight::hover;
}

void draw_highlight(const Renderer& renderer, const SDL_FRect& rect, Highlight look)
{
    if (look == Highlight::none)
        return;
    renderer.set_draw_color(look == Highlight::pressed ? pressed_fill : hover_fill);
    if (SDL_RenderFillRectF(renderer.handle, &rect) != 0)
        throw_sdl_error("SDL_RenderFillRectF");
    draw_ring(renderer, rect, renderer.scale());
}

void draw_ring(const Renderer& renderer, const SDL_FRect& rect, float scale)
{
    const float gap = scaled(ring_gap, scale);
    const SDL_FRect ring{rect.x - gap, rect.y - gap, rect.w + 2.0f * gap, rect.h + 2.0f * gap};
    renderer.draw_frame(ring, ring_color, static_cast<int>(scaled(ring_thickness, scale)));
}

bool point_buttons(const Display_object_container& root, float px, float py, bool held)
{
    return point_buttons_under(root, px, py, held, root.visible);
}

}  // namespace GE
