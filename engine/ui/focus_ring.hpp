#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

namespace GE {

class Display_object;
struct Renderer;

// Keyboard focus over a screen's widgets in a fixed order, shown as a frame around the focused one.
// Nothing is focused until the first move, so a player who only uses the mouse never sees a frame.
class Focus_ring {
public:
    // The widgets in Tab order, held weakly: a screen that rebuilds itself sets them again. The
    // focused position is kept (clamped), so a rebuild for a new window size keeps the focus.
    void set_order(const std::vector<std::shared_ptr<Display_object>>& widgets);
    // One step forward (delta > 0) or back, wrapping; the first move focuses the first widget.
    void move(int delta);
    // A menu key: Tab and the arrows move the focus; Enter or Space (not a repeat of a held key)
    // give the focused widget to activate. Empty for every other key, or with nothing focused.
    std::shared_ptr<Display_object> take_key(const SDL_KeyboardEvent& key);
    // Forgets the focus: no frame until the next move.
    void clear();
    // The focused widget; empty before the first move or when it has gone.
    std::shared_ptr<Display_object> focused() const;
    // The frame around the focused widget, a few pixels outside it; nothing when none is focused.
    void draw(const Renderer& renderer, float scale) const;

private:
    std::vector<std::weak_ptr<Display_object>> order;
    int index = -1;
};

// What a key does on a menu: Tab, Down and Right go forward, Shift+Tab, Up and Left back, Enter
// and Space activate, Escape cancels.
enum class Menu_key { none, next, previous, activate, cancel };
Menu_key menu_key(const SDL_Keysym& key);

// The one look of keyboard focus, for widgets and for letter cells alike.
void draw_focus_frame(const Renderer& renderer, const SDL_FRect& around, float scale);

}  // namespace GE
