#include "engine/widgets/drop_down_list.hpp"

#include "engine/app/window.hpp"
#include "engine/media/resource_cache.hpp"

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
      arrow(resource_cache().get_texture(*renderer_, "triangle.png"),
            SDL_FRect{rect.x, rect.y, arrow_width, arrow_height})
{
    // The arrow sits relative to the list; placing it now keeps a list that nobody moves after
    // construction from showing its arrow shifted by the list's own position.
    Drop_down_list::set_x(rect.x);
    Drop_down_list::set_y(rect.y);
}

void Drop_down_list::set_x(float value)
{
    x = value;
    arrow.set_x(width - arrow.get_width() - arrow_margin);
}

void Drop_down_list::set_y(float value)
{
    y = value;
    arrow.set_y(arrow_margin);
}

bool Drop_down_list::has_item(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

float Drop_down_list::open_box_offset(std::size_t index) const
{
    return (height - static_cast<float>(frame_thickness)) * static_cast<float>(index + 1);
}

void Drop_down_list::draw_item(Display_object& item, float offset_y, float parent_x, float parent_y)
{
    item.set_x(static_cast<float>(text_offset_x) + x);
    item.set_y(static_cast<float>(text_offset_y) + y + offset_y);
    item.draw(parent_x, parent_y);
}

void Drop_down_list::draw(float parent_x, float parent_y)
{
    if (!visible)
        return;
    const SDL_FRect box{x + parent_x, y + parent_y, width, height};
    renderer->draw_frame(box, color, frame_thickness);
    if (has_item(selected))
        draw_item(*items[static_cast<std::size_t>(selected)], 0.0f, parent_x, parent_y);
    arrow.draw(box.x, box.y);
    if (opened)
        draw_open_column(box, parent_x, parent_y);
}

void Drop_down_list::draw_open_column(const SDL_FRect& box, float parent_x, float parent_y)
{
    // The fill keeps the frame's transparency, so a half-transparent frame gives a see-through column.
    fill_color.a = color.a;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float t = open_box_offset(i);
        const SDL_FRect open_box{box.x, box.y + t, width, height};
        renderer->fill_rect(open_box, fill_color);
        renderer->draw_frame(open_box, color, frame_thickness);
        draw_item(*items[i], t, parent_x, parent_y);
    }
}

bool Drop_down_list::click(float px, float py)
{
    if (!opened) {
        opened = hit_test(px, py);
        return opened;
    }
    opened = false;
    const SDL_FRect a = absolute_rect();
    if (px < a.x || px >= a.x + a.w)
        return false;
    // The first box wins, so where two boxes share their frame lines the upper one takes the click.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float e = a.y + (a.h - static_cast<float>(frame_thickness)) * static_cast<float>(i + 1);
        if (e <= py && py < e + a.h) {
            selected = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool Drop_down_list::is_opened() const { return opened; }
SDL_Color Drop_down_list::get_color() const { return color; }
SDL_Color Drop_down_list::get_fill_color() const { return fill_color; }
const Sprite& Drop_down_list::get_arrow() const { return arrow; }

}  // namespace GE
