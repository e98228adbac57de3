#pragma once

#include <SDL.h>

namespace GE {

class Display_object_container;
struct Renderer;

// How a clickable widget answers the pointer. Plain text and pictures have no such look.
enum class Highlight { none, hover, pressed };

// The looks' colours: the light ring of hover, pressed and keyboard focus, and what hover and
// pressed lay over the widget.
inline constexpr SDL_Color ring_color{240, 232, 214, 230};
inline constexpr SDL_Color hover_fill{255, 255, 255, 40};
inline constexpr SDL_Color pressed_fill{0, 0, 0, 90};

// The look for a widget: pressed while a mouse button is held over it, hover when the pointer is
// merely over it, none otherwise.
Highlight highlight_for(bool under_pointer, bool held);

// Draws the look over rect: hover lightens it and rings it with a light frame just outside;
// pressed darkens it inside the same ring; none draws nothing. Throws SDL_runtime_error when SDL refuses.
void draw_highlight(const Renderer& renderer, const SDL_FRect& rect, Highlight look);

// The light ring of the looks, just outside rect, at the interface's scale: the hover look and the
// keyboard's focus frame are the same ring.
void draw_ring(const Renderer& renderer, const SDL_FRect& rect, float scale);

// Gives every button in the tree the look for the pointer at (px, py), hidden ones none, and lights
// the open drop-down lists' boxes under it; true when any look changed, which is when a frame is due.
bool point_buttons(const Display_object_container& root, float px, float py, bool held);

}  // namespace GE
