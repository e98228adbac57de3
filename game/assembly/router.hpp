#pragma once

#include "game/core/choice.hpp"
#include "game/core/screen.hpp"
#include "game/rules/calendar.hpp"
#include "game/rules/difficulty.hpp"
#include "game/screens/game_screen.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class Play_screen;
class Run;

// Owns the screens and turns what the player chose into changes of the run and of the screen
// shown. Changes take effect in the order chosen, within the input that chose them.
class Router {
public:
    // What a change asks of the game beyond the run and the screens.
    struct Hooks {
        // A score above the best of the difficulty is to be kept (saved) now.
        std::function<void(Difficulty difficulty, int score)> keep_score;
        // New settings are in force (after every screen is laid out again); may be empty.
        std::function<void()> settings_applied;
        // The saved options are to be applied now.
        std::function<void()> apply_options;
        // The game stands still (paused): keep it for the next start.
        std::function<void()> keep_game;
        // The game was lost: there is nothing to take up any more.
        std::function<void()> game_lost;
        // The game ends now (lost, a daily run over, or left for a new one): count it.
        std::function<void()> game_ended;
        // Today's local date.
        std::function<Date()> today;
        // Whether the daily run of the date was played to its end.
        std::function<bool(Date)> daily_played;
        // Puts the result of the daily run just ended, or of today's, on the clipboard.
        std::function<void()> copy_result;
        // Plays in the language from now on: its words, its records, its kept game or a fresh one.
        // False, with nothing changed, when its words cannot be had.
        std::function<bool(const std::string& code)> switch_language;
        // A choice is about to be applied: what judges or deals words is to be there now; may be empty.
        std::function<void()> before_choice;
        // The named screen is about to be built: what it reads is to be there now; may be empty.
        std::function<void(Screen name)> before_build;
    };

    Router(Run& run, Hooks hooks);

    // Lists a screen under its name; the order of listing is the order of laying out. The play
    // screen is the one the rules report to.
    void add(Screen name, std::shared_ptr<Game_screen> screen);
    void add_play(std::shared_ptr<Play_screen> screen);

    // Builds every listed screen not built yet, in the order listed. A screen is built anyway the
    // first time anything reaches it (shown, given input, laid out after a lay-out it missed).
    void build();
    // Whether the named screen is built (a screen not listed is not).
    bool is_built(Screen name) const;
    // The named screen, built first when it is not yet; throws when none is listed under it.
    Game_screen& screen(Screen name) const;
    // Applies each choice in order.
    void apply(const Choices& choices);
    void apply(const Choice& choice);

    // Every listed screen lays itself out for the window's size, but the one given (it has just
    // done so itself); then each settles what follows the others.
    void lay_out(const Game_screen* except = nullptr);
    // Adds what the shown screen shows now to the root.
    void compose(GE::Display_object_container& root);

    Screen current() const { return shown; }
    // Shows the named screen, as a choice does: the screen left hears it, then the one entered.
    void show(Screen name);
    Game_screen& current_screen() const;
    // The play screen, built first when it is not yet.
    Play_screen& play() const;
    // Every listed screen, in the order listed, each built first.
    std::vector<Game_screen*> screens() const;
    // The listed screens built so far, in the order listed: what a look or focus can be left on.
    std::vector<Game_screen*> built_screens() const;

private:
    struct Entry {
        Screen name;
        std::shared_ptr<Game_screen> screen;
        // Built lazily, from const readers too; a lay-out missed before the build follows it.
        mutable bool built = false;
        mutable bool missed_lay_out = false;
    };

    const Entry& entry_of(Screen name) const;
    // Builds the entry's screen when it is not yet, laid out as the others are.
    Game_screen& built(const Entry& entry) const;

    void step(const Step_switcher& step);
    void hint();
    void start_daily();
    // The game under way is kept for its language, the run goes on in the other one, and every
    // screen is laid out again.
    void change_language(const std::string& code);
    // The game under way ends before another takes its place.
    void end_running_game();

    Run& run;
    Hooks hooks;
    std::vector<Entry> entries;
    std::shared_ptr<Play_screen> play_screen;
    Screen shown = Screen::main_menu;
    // Where Back leads from the statistics: the screen they were opened from.
    Screen back_to = Screen::main_menu;
};

}  // namespace Game
