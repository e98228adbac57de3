#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace GE {

class Display_object_container;

enum class Horizontal_align : std::int32_t { left = 0, center = 1, right = 2 };
enum class Vertical_align : std::int32_t { top = 0, center = 1, bottom = 2 };

// Whether the point lies in the rectangle: left and top edges inside, right and bottom edges out.
bool contains(const SDL_FRect& rect, float px, float py);

// Base of everything drawn: a rectangle relative to the parent, an alignment in it, a layer.
class Display_object {
public:
    Display_object() = default;
    Display_object(const std::string& id, const SDL_FRect& rect);
    Display_object(const Display_object&) = delete;
    Display_object& operator=(const Display_object&) = delete;
    virtual ~Display_object() = default;

    virtual void set_x(float value);
    virtual float get_x() const;
    virtual void set_y(float value);
    virtual float get_y() const;
    virtual float get_width() const;
    virtual float get_height() const;
    // Half-open test on absolute_rect(): left and top edges inside; hidden objects still answer.
    virtual bool hit_test(float px, float py) const;
    // parent_x, parent_y are always the parent's absolute position, never this object's own.
    virtual void draw(float parent_x, float parent_y) = 0;
    virtual void draw();

    // Absolute position given the parent's absolute position; a gone parent has size 0.
    float absolute_x(float parent_x) const;
    float absolute_y(float parent_y) const;
    // Absolute position folded down from the root, with the stored width and height.
    SDL_FRect absolute_rect() const;
    // The position absolute_rect() starts at: where draw places the object.
    SDL_FPoint absolute_position() const;

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::weak_ptr<Display_object_container> parent;
    std::string id;
    Horizontal_align horizontal_align = Horizontal_align::left;
    Vertical_align vertical_align = Vertical_align::top;
    bool visible = true;
    std::int32_t layer = 0;
};

}  // namespace GE
