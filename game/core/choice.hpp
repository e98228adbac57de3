#pragma once

#include "game/core/screen.hpp"
#include "game/rules/game_state.hpp"

#include <cstddef>
#include <string>
#include <variant>

namespace Game {

// What the player chose on a screen, as the screen reports it; the router turns it into a change
// of the game or of the screen shown.
struct No_choice {
    bool operator==(const No_choice&) const = default;
};
// "Play" on the main menu: the paused game goes on, a lost one starts anew.
struct Start_game {
    bool operator==(const Start_game&) const = default;
};
// Another screen, the game unchanged ("settings" on the main menu).
struct Open {
    Screen screen;
    bool operator==(const Open&) const = default;
};
// Back to the main menu from a screen off the game.
struct Back {
    bool operator==(const Back&) const = default;
};
// The overlay's "menu": a running word is paused, a solved one gives way to the next first.
struct Leave_play {
    bool operator==(const Leave_play&) const = default;
};
struct Play_again {
    bool operator==(const Play_again&) const = default;
};
// "New game" on the main menu while a game is paused: that game ends, a new one is played.
struct New_game {
    bool operator==(const New_game&) const = default;
};
// "Daily": today's daily run, taken up when paused; a date already played shows its result.
struct Start_daily {
    bool operator==(const Start_daily&) const = default;
};
// "Copy result": the daily run's result goes to the clipboard, without a letter of its words.
struct Copy_result {
    bool operator==(const Copy_result&) const = default;
};
// The next word after a solved one.
struct Next_word {
    bool operator==(const Next_word&) const = default;
};
// A switcher was stepped in the view: the rules count it.
struct Step_switcher {
    std::size_t switcher = 0;
    Switch_direction direction = Switch_direction::forward;
    bool operator==(const Step_switcher&) const = default;
};
// New display settings are in force: every screen lays itself out again.
struct Settings_applied {
    bool operator==(const Settings_applied&) const = default;
};
// An option changed and is saved: the game applies it now.
struct Options_changed {
    bool operator==(const Options_changed&) const = default;
};
// Another language was chosen (and saved): its words, its records and its game from now on.
struct Language_changed {
    std::string code;
    bool operator==(const Language_changed&) const = default;
};
// The hint during play: one switcher shows its right letter, for attempts.
struct Take_hint {
    bool operator==(const Take_hint&) const = default;
};
struct Quit {
    bool operator==(const Quit&) const = default;
};

using Choice = std::variant<No_choice, Start_game, Open, Back, Leave_play, Play_again, New_game, Start_daily,
                            Copy_result, Next_word, Step_switcher, Settings_applied, Options_changed,
                            Language_changed, Take_hint, Quit>;

// Whether the screen reported anything.
inline bool chose(const Choice& choice) { return !std::holds_alternative<No_choice>(choice); }

}  // namespace Game
