#pragma once

#include "engine/display/display_object.hpp"
#include "engine/widgets/sprite.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GE {

struct Renderer;

// One selected item in a framed box with an arrow; a click opens a column of framed boxes, one per
// item, directly below, and a click on one of them selects it. Not a container: the items have no
// parent, the list places and draws them itself.
class Drop_down_list : public Display_object {
public:
    // Loads "triangle.png" through the cache for the arrow (throws SDL_runtime_error when it cannot).
    // The renderer must outlive the list.
    Drop_down_list(Renderer* renderer, const std::string& id, const SDL_FRect& rect, SDL_Color color,
                   SDL_Color fill_color, int selected, int frame_thickness, int text_offset_x, int text_offset_y);

    // Both keep the arrow 10 pixels (at the interface's scale) in from the right edge and 10 down
    // from the top.
    void set_x(float value) override;
    void set_y(float value) override;

    // Draws at its absolute rectangle, the one a click is tested on, each item centred vertically
    // in its box, text_offset_x in from the left. An empty list or a selected index out of range
    // shows the box and the arrow only. The open column marks the selected item's box and lights
    // the one under the pointer. A hidden list draws nothing.
    void draw(float parent_x, float parent_y) override;
    using Display_object::draw;

    // A click at window position (px, py); true when it belonged to the list. An open list closes on
    // every click; a click on the closed box while open, or anywhere outside the column, returns false.
    bool click(float px, float py);

    // The pointer at window position (px, py): the open box under it is lit. True when that
    // changed, so a frame is due.
    bool point(float px, float py);
    // The open box under the pointer; -1 for none (and while closed).
    int hovered_item() const { return hovered; }

    bool is_opened() const;
    // Opens or closes the column, as a click on the box would; the keyboard's way in.
    void set_opened(bool value);
    SDL_Color get_color() const;

    std::vector<std::shared_ptr<Display_object>> items;
    int selected;

private:
    bool has_item(int index) const;
    // The closed box given the parent's absolute position: drawn there and clicked there.
    SDL_FRect box_at(float parent_x, float parent_y) const;
    // Top of open box i relative to the closed box: consecutive boxes share their frame lines.
    float open_box_offset(std::size_t index) const;
    // Open box i below the closed box.
    SDL_FRect open_box(const SDL_FRect& box, std::size_t index) const;
    // Places the item text_offset_x, text_offset_y inside the box offset_y below the closed one.
    void draw_item(Display_object& item, float offset_y, const SDL_FPoint& origin);
    void draw_open_column(const SDL_FRect& box, const SDL_FPoint& origin);

    Renderer* renderer;
    bool opened = false;
    int hovered = -1;
    SDL_Color color;
    SDL_Color fill_color;
    std::int32_t frame_thickness;
    std::int32_t text_offset_x;
    std::int32_t text_offset_y;
    Sprite arrow;
    // Pixels from the box's right and top edges to the arrow, at the interface's scale.
    float arrow_inset;
};

}  // namespace GE
