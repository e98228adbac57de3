#include "engine/widgets/checkbox.hpp"

#include "engine/base/errors.hpp"
#include "engine/video/window.hpp"

#include <algorithm>
#include <cmath>

namespace GE {

Checkbox::Checkbox(Renderer* renderer_, const std::string& id_, const SDL_FRect& rect, SDL_Color color_,
                   bool checked_)
    : Display_object(id_, rect),
      renderer(renderer_),
      checked_state(checked_),
      color(color_),
      frame_thickness(static_cast<std::int32_t>(scaled(2.0f, renderer_->scale()))),
      gap(frame_thickness)
{
}

bool Checkbox::checked() const { return checked_state; }
void Checkbox::set_checked(bool value) { checked_state = value; }
SDL_Color Checkbox::get_color() const { return color; }

void Checkbox::draw(float parent_x, float parent_y)
{
    if (!visible)
        return;
    const SDL_FRect box{absolute_x(parent_x), absolute_y(parent_y), width, height};
    renderer->draw_frame(box, color, frame_thickness);
    if (!checked_state)
        return;
    const float inset = static_cast<float>(gap + frame_thickness);
    draw_tick(SDL_FRect{box.x + inset, box.y + inset, box.w - 2.0f * inset, box.h - 2.0f * inset});
}

void Checkbox::draw_tick(const SDL_FRect& inside) const
{
    // A tick reads as "on" at a glance, where a filled square reads as a pressed button.
    const auto at = [&](float fx, float fy) { return SDL_FPoint{inside.x + fx * inside.w, inside.y + fy * inside.h}; };
    const float thickness = std::max(2.0f, inside.w * 0.18f);
    // Both strokes end at the joint, where their squared ends overlap.
    draw_stroke(at(0.1f, 0.55f), at(0.4f, 0.85f), thickness);
    draw_stroke(at(0.92f, 0.15f), at(0.4f, 0.85f), thickness);
}

void Checkbox::draw_stroke(SDL_FPoint from, SDL_FPoint to, float thickness) const
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f)
        return;
    // Half the thickness on either side, and as much beyond the end at `to`, where strokes join.
    const SDL_FPoint along{dx / length * thickness * 0.5f, dy / length * thickness * 0.5f};
    const SDL_FPoint across{-along.y, along.x};
    const SDL_FPoint a = from;
    const SDL_FPoint b{to.x + along.x, to.y + along.y};
    const SDL_FPoint corners[] = {{a.x + across.x, a.y + across.y}, {a.x - across.x, a.y - across.y},
                                  {b.x + across.x, b.y + across.y}, {b.x - across.x, b.y - across.y}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = SDL_Vertex{corners[i], color, SDL_FPoint{0.0f, 0.0f}};
    const int indices[] = {0, 1, 2, 2, 1, 3};
    if (SDL_RenderGeometry(renderer->handle, nullptr, vertices, 4, indices, 6) != 0)
        throw_sdl_error("SDL_RenderGeometry");
}

}  // namespace GE
