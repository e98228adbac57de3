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

bool contains(const SDL_FRect& rect, float px, float py)
{
    return rect.x <= px && px < rect.x + rect.w && rect.y <= py && py < rect.y + rect.h;
}

bool Display_object::hit_test(float px, float py) const { return contains(absolute_rect(), px, py); }

void Display_object::draw() { draw(0.0f, 0.0f); }

namespace {

// Both axes in one: the start (left, top), centre and end (right, bottom) of the two alignment
// enumerations share the values 0, 1, 2. A gone parent counts as size 0.
float aligned(const Display_object& object, float position, std::int32_t alignment,
              float (Display_object::*size)() const)
{
    if (alignment == 0)
        return position;
    const auto owner = object.parent.lock();
    const float room = owner ? ((*owner).*size)() : 0.0f;
    const float own = (object.*size)();
    if (alignment == 1)
        return position + (room * 0.5f - own * 0.5f);
    // Any other value is the start again, as an unknown alignment reads as left or top.
    return alignment == 2 ? position + (room - own) : position;
}

}  // namespace

float Display_object::absolute_x(float parent_x) const
{
    return aligned(*this, parent_x + get_x(), static_cast<std::int32_t>(horizontal_align), &Display_object::get_width);
}

float Display_object::absolute_y(float parent_y) const
{
    return aligned(*this, parent_y + get_y(), static_cast<std::int32_t>(vertical_align), &Display_object::get_height);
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
