#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace GE {

class Display_object;
struct Renderer;

// Keyboard focus over a screen's widgets in a fixed order, shown as a frame around the focused one.
// The frame shows only while the keys lead: a key shows it, the pointer lighting a widget hides it
// (the focus stays for the next key), so a screen never shows two frames at once.
class Focus_ring {
public:
    // The widgets in Tab order, held weakly: a screen that rebuilds itself sets them again. The
    // focused position is kept (clamped), so a rebuild for a new window size keeps the focus.
    void set_order(const std::vector<std::shared_ptr<Display_object>>& widgets);
    // One step forward (delta > 0) or back, wrapping; the first move focuses the first widget.
    // Shows the frame.
    void move(int delta);
    // A menu key: Tab and the arrows move the focus; Enter or Space (not a repeat of a held key)
    // give the focused widget to activate, the first one when none is focused yet. Empty for every
    // other key. Every menu key but Escape shows the frame.
    std::shared_ptr<Display_object> take_key(const SDL_KeyboardEvent& key);
    // Forgets the focus: no frame until the next key.
    void clear();
    // The first widget focused and framed: how a screen reached with a key starts.
    void start_on_first();
    // A click pressed the widget with this id: the focus moves to it, framed only if the frame
    // was shown. False, and nothing changes, when no widget of the order has the id.
    bool focus_on(const std::string& id);
    // The pointer leads: no frame, the focus kept.
    void hide();
    bool frame_shown() const { return shown && focused() != nullptr; }
    // The focused widget; empty before the first move or when it has gone.
    std::shared_ptr<Display_object> focused() const;
    // The frame around the focused widget, a few pixels outside it; nothing when none is focused
    // or the frame is hidden.
    void draw(const Renderer& renderer, float scale) const;

private:
    std::vector<std::weak_ptr<Display_object>> order;
    int index = -1;
    bool shown = false;
};

// What a key does on a menu: Tab, Down and Right go forward, Shift+Tab, Up and Left back, Enter
// and Space activate, Escape cancels.
enum class Menu_key { none, next, previous, activate, cancel };
Menu_key menu_key(const SDL_Keysym& key);

// The one look of keyboard focus, for widgets and for letter cells alike.
void draw_focus_frame(const Renderer& renderer, const SDL_FRect& around, float scale);

}  // namespace GE
