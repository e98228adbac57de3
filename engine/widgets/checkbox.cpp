#include "engine/widgets/checkbox.hpp"

#include "engine/app/errors.hpp"
#include "engine/app/window.hpp"

namespace GE {

Checkbox::Checkbox(Renderer* renderer_, const std::string& id_, const SDL_FRect& rect, SDL_Color color_,
                   bool checked_)
    : Display_object(id_, rect), renderer(renderer_), checked_state(checked_), color(color_)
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
    const SDL_FRect mark{box.x + inset, box.y + inset, box.w - 2.0f * inset, box.h - 2.0f * inset};
    renderer->set_draw_color(color);
    if (SDL_RenderFillRectF(renderer->handle, &mark) != 0)
        throw_sdl_error("SDL_RenderFillRectF");
}

}  // namespace GE
