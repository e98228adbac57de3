#include "engine/display/display_object.hpp"

#include "engine/display/display_object_container.hpp"


namespace GE {

Display_object::Display_object(const std::string& id_, const SDL_FRect& rect)
    : x(rect.x), y(rect.y), width(rect.w), height(rect.h), id(id_)
{
}

void Display_object::set_x(float value) { x = value; }
float Display_object::get_x() const { return x; }
void Display_object::set_y(float value) { y = value; }
float Display_object::get_y() const { return y; }
float Display_object::get_width() const { return width; }
float Display_object::get_height() const { return height; }

bool Display_object::hit_test(float px, float py) const
{
    const SDL_FRect r = absolute_rect();
    return r.x <= px && px < r.x + r.w && r.y <= py && py < r.y + r.h;
}

void Display_object::draw() { draw(0.0f, 0.0f); }

float Display_object::absolute_x(float parent_x) const
{
    float r = parent_x + get_x();
    const auto owner = parent.lock();
    const float pw = owner ? owner->get_width() : 0.0f;
    if (horizontal_align == Horizontal_align::center)
        r += pw * 0.5f - get_width() * 0.5f;
    else if (horizontal_align == Horizontal_align::right)
        r += pw - get_width();
    return r;
}

float Display_object::absolute_y(float parent_y) const
{
    float r = parent_y + get_y();
    const auto owner = parent.lock();
    const float ph = owner ? owner->get_height() : 0.0f;
    if (vertical_align == Vertical_align::center)
        r += ph * 0.5f - get_height() * 0.5f;
    else if (vertical_align == Vertical_align::bottom)
        r += ph - get_height();
    return r;
}

SDL_FPoint Display_object::absolute_position() const
{
    // Each ancestor is held while its own position is folded down from the root.
    const auto owner = parent.lock();
    const SDL_FPoint origin = owner ? owner->absolute_position() : SDL_FPoint{0.0f, 0.0f};
    return SDL_FPoint{absolute_x(origin.x), absolute_y(origin.y)};
}

SDL_FRect Display_object::absolute_rect() const
{
    const SDL_FPoint position = absolute_position();
    return SDL_FRect{position.x, position.y, width, height};
}

}  // namespace GE
