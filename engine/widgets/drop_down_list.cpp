#include "engine/widgets/drop_down_list.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/video/window.hpp"
#include "engine/widgets/highlight.hpp"

#include <algorithm>
#include <cmath>

namespace GE {

namespace {

constexpr float arrow_width = 16.0f;
constexpr float arrow_height = 9.0f;
constexpr float arrow_margin = 10.0f;

}  // namespace

Drop_down_list::Drop_down_list(Renderer* renderer_, const std::string& id_, const SDL_FRect& rect, SDL_Color color_,
                               SDL_Color fill_color_, int selected_, int frame_thickness_, int text_offset_x_,
                               int text_offset_y_)
    : Display_object(id_, rect),
      selected(selected_),
      renderer(renderer_),
      color(color_),
      fill_color(fill_color_),
      frame_thickness(frame_thickness_),
      text_offset_x(text_offset_x_),
      text_offset_y(text_offset_y_),
      arrow(renderer_->cache().get_texture(*renderer_, "triangle.png"),
            SDL_FRect{rect.x, rect.y, scaled(arrow_width, renderer_->scale()),
                      scaled(arrow_height, renderer_->scale())}),
      arrow_inset(scaled(arrow_margin, renderer_->scale()))
{
    // The arrow sits relative to the list; placing it now keeps a list that nobody moves after
    // construction from showing its arrow shifted by the list's own position.
    Drop_down_list::set_x(rect.x);
    Drop_down_list::set_y(rect.y);
}

void Drop_down_list::set_x(float value)
{
    x = value;
    arrow.set_x(width - arrow.get_width() - arrow_inset);
}

void Drop_down_list::set_y(float value)
{
    y = value;
    arrow.set_y(arrow_inset);
}

bool Drop_down_list::has_item(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

SDL_FRect Drop_down_list::box_at(float parent_x, float parent_y) const
{
    return SDL_FRect{absolute_x(parent_x), absolute_y(parent_y), width, height};
}

float Drop_down_list::open_box_offset(std::size_t index) const
{
    return (height - static_cast<float>(frame_thickness)) * static_cast<float>(index + 1);
}

SDL_FRect Drop_down_list::open_box(const SDL_FRect& box, std::size_t index) const
{
    return SDL_FRect{box.x, box.y + open_box_offset(index), box.w, box.h};
}

void Drop_down_list::draw_item(Display_object& item, float offset_y, const SDL_FPoint& origin)
{
    // Centred in its box, so the text keeps clear of both frame lines; never above the offset.
    const float top = std::max(static_cast<float>(text_offset_y), std::floor((height - item.get_height()) * 0.5f));
    item.set_x(static_cast<float>(text_offset_x) + x);
    item.set_y(top + y + offset_y);
    item.draw(origin.x, origin.y);
}

void Drop_down_list::draw(float parent_x, float parent_y)
{
    if (!visible)
        return;
    const SDL_FRect box = box_at(parent_x, parent_y);
    // The items sit at the list's own x, y; the parent's position moved by the alignment shift
    // (exactly 0 for left and top) puts them inside the box.
    const SDL_FPoint origin{parent_x + (box.x - (parent_x + x)), parent_y + (box.y - (parent_y + y))};
    renderer->draw_frame(box, color, frame_thickness);
    if (has_item(selected))
        draw_item(*items[static_cast<std::size_t>(selected)], 0.0f, origin);
    arrow.draw(box.x, box.y);
    if (opened)
        draw_open_column(box, origin);
}

void Drop_down_list::draw_open_column(const SDL_FRect& box, const SDL_FPoint& origin)
{
    // The fill keeps the frame's transparency, so a half-transparent frame gives a see-through column.
    fill_color.a = color.a;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SDL_FRect item_box = open_box(box, i);
        renderer->fill_rect(item_box, fill_color);
        // The entry in force is tinted, the one under the pointer lit as a button is.
        if (static_cast<int>(i) == selected)
            renderer->fill_rect(item_box, SDL_Color{color.r, color.g, color.b, static_cast<Uint8>(color.a / 4)});
        renderer->draw_frame(item_box, color, frame_thickness);
        if (static_cast<int>(i) == hovered)
            draw_highlight(*renderer, item_box, Highlight::hover);
        draw_item(*items[i], open_box_offset(i), origin);
    }
}

bool Drop_down_list::point(float px, float py)
{
    int under = -1;
    if (opened && visible) {
        const SDL_FRect box = absolute_rect();
        for (std::size_t i = 0; i < items.size() && under < 0; ++i)
            if (contains(open_box(box, i), px, py))
                under = static_cast<int>(i);
    }
    const bool changed = under != hovered;
    hovered = under;
    return changed;
}

bool Drop_down_list::click(float px, float py)
{
    const SDL_FRect box = absolute_rect();
    if (!opened) {
        opened = contains(box, px, py);
        return opened;
    }
    opened = false;
    hovered = -1;
    // The first box wins, so where two boxes share their frame lines the upper one takes the click.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (contains(open_box(box, i), px, py)) {
            selected = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool Drop_down_list::is_opened() const { return opened; }
void Drop_down_list::set_opened(bool value)
{
    opened = value;
    if (!opened)
        hovered = -1;
}
SDL_Color Drop_down_list::get_color() const { return color; }

}  // namespace GE
