#include "game/assembly/router.hpp"

#include "game/rules/run.hpp"
#include "game/screens/play_screen.hpp"

#include <stdexcept>
#include <utility>
#include <variant>

namespace Game {

namespace {

// One overload per kind of choice, for std::visit.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

Router::Router(Run& run_, Hooks hooks_) : run(run_), hooks(std::move(hooks_)) {}

void Router::add(Screen name, std::shared_ptr<Game_screen> screen) { entries.push_back(Entry{name, std::move(screen)}); }

void Router::add_play(std::shared_ptr<Play_screen> screen)
{
    play_screen = screen;
    add(Screen::play, std::move(screen));
}

const Router::Entry& Router::entry_of(Screen name) const
{
    for (const Entry& entry : entries)
        if (entry.name == name)
            return entry;
    throw std::logic_error("No screen is listed under the name asked for");
}

Game_screen& Router::built(const Entry& entry) const
{
    if (!entry.built) {
        // Marked first: a screen whose build reaches the router again is not built twice.
        entry.built = true;
        if (hooks.before_build)
            hooks.before_build(entry.name);
        entry.screen->build(run);
        if (std::exchange(entry.missed_lay_out, false)) {
            entry.screen->lay_out();
            entry.screen->after_lay_out();
        }
    }
    return *entry.screen;
}

bool Router::is_built(Screen name) const
{
    for (const Entry& entry : entries)
        if (entry.name == name)
            return entry.built;
    return false;
}

Game_screen& Router::screen(Screen name) const { return built(entry_of(name)); }

Game_screen& Router::current_screen() const { return screen(shown); }

Play_screen& Router::play() const
{
    built(entry_of(Screen::play));
    return *play_screen;
}

std::vector<Game_screen*> Router::screens() const
{
    std::vector<Game_screen*> listed;
    for (const Entry& entry : entries)
        listed.push_back(&built(entry));
    return listed;
}

std::vector<Game_screen*> Router::built_screens() const
{
    std::vector<Game_screen*> listed;
    for (const Entry& entry : entries)
        if (entry.built)
            listed.push_back(entry.screen.get());
    return listed;
}

void Router::show(Screen name)
{
    if (name == shown)
        return;
    // A screen never built was never shown: it has nothing to leave.
    if (entry_of(shown).built)
        current_screen().leave();
    shown = name;
    current_screen().enter();
}

void Router::build()
{
    for (const Entry& entry : entries)
        built(entry);
}

void Router::apply(const Choices& choices)
{
    for (const Choice& choice : choices)
        apply(choice);
}

void Router::apply(const Choice& choice)
{
    if (hooks.before_choice && !std::holds_alternative<No_choice>(choice))
        hooks.before_choice();
    std::visit(Overloaded{
                   [](const No_choice&) {},
                   [this](const Start_game&) {
                       const bool new_game = run.state() == Game_state::game_over;
                       // The best that rose is the one of the game that ended.
                       const Difficulty ended = run.difficulty();
                       const bool best_rose = run.start_or_resume();
                       if (best_rose)
                           hooks.keep_score(ended, run.best_score(ended));
                       if (new_game)
                           play().show_new_game(run, best_rose);
                       show(Screen::play);
                   },
                   [this](const Open& open) {
                       if (open.screen == Screen::statistics && shown != Screen::statistics)
                           back_to = shown;
                       show(open.screen);
                   },
                   [this](const Back&) { show(shown == Screen::statistics ? back_to : Screen::main_menu); },
                   [this](const Leave_play&) {
                       const bool next = run.state() == Game_state::completed;
                       run.leave_play();
                       if (next)
                           play().show_new_round(run);
                       if (run.state() == Game_state::paused && hooks.keep_game)
                           hooks.keep_game();
                       show(Screen::main_menu);
                   },
                   [this](const Play_again&) {
                       const Difficulty ended = run.difficulty();
                       const bool best_rose = run.new_game();
                       if (best_rose)
                           hooks.keep_score(ended, run.best_score(ended));
                       play().show_new_game(run, best_rose);
                   },
                   [this](const New_game&) {
                       end_running_game();
                       const Difficulty ended = run.difficulty();
                       const bool best_rose = run.new_game();
                       if (best_rose)
                           hooks.keep_score(ended, run.best_score(ended));
                       play().show_new_game(run, best_rose);
                       show(Screen::play);
                   },
                   [this](const Start_daily&) { start_daily(); },
                   [this](const Copy_result&) {
                       if (hooks.copy_result)
                           hooks.copy_result();
                   },
                   [this](const Next_word&) {
                       run.next_word();
                       play().show_new_round(run);
                   },
                   [this](const Step_switcher& chosen) { step(chosen); },
                   [this](const Settings_applied&) {
                       lay_out(&current_screen());
                       if (hooks.settings_applied)
                           hooks.settings_applied();
                   },
                   [this](const Options_changed&) {
                       if (hooks.apply_options)
                           hooks.apply_options();
                   },
                   [this](const Language_changed& changed) { change_language(changed.code); },
                   [this](const Take_hint&) { hint(); },
                   [this](const Quit&) { run.quit(); },
               },
               choice);
}

void Router::step(const Step_switcher& chosen)
{
    const Step_result result = run.step(chosen.switcher, chosen.direction);
    play().show_step(run, result);
    if (result.ended) {
        if (hooks.game_ended)
            hooks.game_ended();
        if (hooks.game_lost)
            hooks.game_lost();
    }
    // Saved at once, so a crash or a lost connection later cannot take the new best away. A
    // failed save never ends the game: it is shown after the input.
    if (result.beats_best && result.outcome != Step_outcome::one_attempt_fewer)
        hooks.keep_score(run.difficulty(), run.score());
}

void Router::hint()
{
    const auto result = run.hint();
    if (!result)
        return;
    play().show_hint(run, *result);
    if (result->beats_best && result->outcome == Step_outcome::solved)
        hooks.keep_score(run.difficulty(), run.score());
}

void Router::end_running_game()
{
    if (run.is_running() && hooks.game_ended)
        hooks.game_ended();
}

void Router::start_daily()
{
    const Date today = hooks.today ? hooks.today() : Date{};
    if (hooks.daily_played && hooks.daily_played(today)) {
        // One run per date: its result, and when the next one comes.
        if (shown != Screen::statistics)
            back_to = shown;
        show(Screen::statistics);
        return;
    }
    if (run.mode() == Run_mode::daily && run.daily().date == today && run.is_running()) {
        run.start_or_resume();
        show(Screen::play);
        return;
    }
    end_running_game();
    const Difficulty ended = run.difficulty();
    const bool best_rose = run.start_daily(today);
    if (best_rose)
        hooks.keep_score(ended, run.best_score(ended));
    play().show_new_game(run, best_rose);
    show(Screen::play);
}

void Router::change_language(const std::string& code)
{
    if (!hooks.switch_language)
        return;
    // The game left is not ended: it waits, paused, in its own language's file.
    if (run.keep_best())
        hooks.keep_score(run.difficulty(), run.best_score());
    if (run.is_running()) {
        run.leave_play();
        if (hooks.keep_game)
            hooks.keep_game();
    }
    if (!hooks.switch_language(code))
        return;
    play().show_new_game(run, true);
    lay_out();
}

void Router::lay_out(const Game_screen* except)
{
    // A screen not built yet is laid out when it is built, for the size in force then.
    for (const Entry& entry : entries) {
        if (!entry.built)
            entry.missed_lay_out = true;
        else if (entry.screen.get() != except)
            entry.screen->lay_out();
    }
    for (const Entry& entry : entries)
        if (entry.built)
            entry.screen->after_lay_out();
}

void Router::compose(GE::Display_object_container& root) { current_screen().compose(root, run); }

}  // namespace Game
