#pragma once

#include "engine/display/display_object.hpp"

#include <SDL.h>

#include <cstdint>
#include <string>

namespace GE {

struct Renderer;

// A box outlined in one colour, with a tick inside when checked; the owner toggles it, never the box.
class Checkbox : public Display_object {
public:
    // The renderer must outlive the box; the outline is 2 pixels thick, the tick 2 pixels inside it
    // (both at the interface's scale).
    Checkbox(Renderer* renderer, const std::string& id, const SDL_FRect& rect, SDL_Color color, bool checked);

    bool checked() const;
    void set_checked(bool value);
    SDL_Color get_color() const;

    // Two nested outlines, then, when checked, a tick inside the square inset by gap + thickness;
    // a hidden box draws nothing. Throws SDL_runtime_error when SDL refuses a call.
    void draw(float parent_x, float parent_y) override;
    using Display_object::draw;

private:
    void draw_tick(const SDL_FRect& inside) const;
    // A straight stroke of the box's colour, its end at `to` squared off half the thickness beyond.
    void draw_stroke(SDL_FPoint from, SDL_FPoint to, float thickness) const;

    Renderer* renderer;
    bool checked_state;
    SDL_Color color;
    std::int32_t frame_thickness;
    std::int32_t gap;
};

}  // namespace GE
