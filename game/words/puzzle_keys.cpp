#include "game/screens/menus.hpp"
#include "game/screens/play_ui.hpp"
#include "game/screens/settings_menu.hpp"
#include "game/words/words_puzzle.hpp"

#include "engine/ui/focus_ring.hpp"

#include <iostream>
#include <string>

namespace Game {

namespace {

bool is_enter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

}  // namespace

bool Words_puzzle::handle_key(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    const Uint16 mod = key.keysym.mod;
    if (code == SDLK_q && (mod & KMOD_CTRL) != 0) {
        state = Game_state::quit;
        return false;
    }
    if (code == SDLK_F11 || (is_enter(code) && (mod & KMOD_ALT) != 0)) {
        if (!key.repeat)
            toggle_fullscreen();
        return true;
    }
    // The keys take the frame from the pointer: one frame on the screen, the keyboard's.
    if (GE::menu_key(key.keysym) != GE::Menu_key::none)
        point_at(-1.0f, -1.0f, false);
    const Moment before = moment();
    switch (screen) {
    case Screen::main_menu:
        main_menu->on_key(key, state, screen);
        break;
    case Screen::settings:
        settings_menu->on_key(key, screen);
        break;
    case Screen::play:
        play_key(key);
        break;
    }
    return settle_input(before, true);
}

void Words_puzzle::play_key(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    if (state == Game_state::game_over) {
        game_over_menu->on_key(key, state, screen);
        return;
    }
    // Each step costs an attempt: a held key must not spend them by repeating.
    if (key.repeat && code != SDLK_LEFT && code != SDLK_RIGHT)
        return;
    if (code == SDLK_ESCAPE) {
        // Exactly the "Menu" button: a solved word gives way to the next one first.
        screen_step("menu", 0.0f, 0.0f, Switch_direction::forward);
        overlay_step("menu", 0.0f, 0.0f);
        return;
    }
    if (state == Game_state::completed) {
        // As a click anywhere: the next word.
        if (code == SDLK_SPACE || is_enter(code))
            next_word();
        return;
    }
    if (state != Game_state::playing)
        return;
    if (code == SDLK_LEFT || code == SDLK_RIGHT || code == SDLK_TAB) {
        const bool back = code == SDLK_LEFT || (code == SDLK_TAB && (key.keysym.mod & KMOD_SHIFT) != 0);
        puzzle->move_focus(back ? -1 : 1);
        cells_by_keyboard = true;
    } else if (code == SDLK_UP || code == SDLK_SPACE || code == SDLK_DOWN) {
        cells_by_keyboard = true;
        if (puzzle->focused_switcher() < 0)
            puzzle->move_focus(1);
        else if (puzzle->step_focused(code == SDLK_DOWN ? Switch_direction::backward : Switch_direction::forward))
            check_word();
    }
}

void Words_puzzle::on_window_resized(int new_width, int new_height)
{
    if (!display.take_resize(settings, new_width, new_height))
        return;
    refresh_screens();
    settings_menu->refresh();
    compose();
}

void Words_puzzle::toggle_fullscreen()
{
    if (!display.toggle_fullscreen(settings)) {
        // Refused: the mode in force stays, and the player is told.
        update_save_notice();
        compose();
        return;
    }
    const bool fullscreen = settings.fullscreen;
    // A failed save is reported by the save itself and shown after the key; the setting stays.
    settings.save();
    update_save_notice();
    // The settings screen shows what is in force: the size full screen gave the window too, which
    // some systems report later, some never. The windowed size comes back with its own event, as a
    // window's size does, and becomes the setting then.
    if (fullscreen) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window.handle, &w, &h);
        on_window_resized(w, h);
    }
    settings_menu->refresh();
    compose();
}

}  // namespace Game
