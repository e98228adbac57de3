#include "game/assembly/words_puzzle.hpp"

#include "engine/app/clipboard.hpp"
#include "engine/app/entry.hpp"
#include "engine/app/locales.hpp"
#include "engine/base/catalogue.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/surface.hpp"
#include "engine/media/texture.hpp"
#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/ui/focus_ring.hpp"
#include "engine/widgets/highlight.hpp"
#include "engine/media/sound.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/sprite.hpp"
#include "game/assembly/announcements.hpp"
#include "game/assembly/browser_lists.hpp"
#include "game/assembly/saved_files.hpp"
#include "game/core/palette.hpp"
#include "game/screens/how_to_play.hpp"
#include "game/screens/menus.hpp"
#include "game/screens/options_menu.hpp"
#include "game/screens/play_screen.hpp"
#include "game/screens/play_ui.hpp"
#include "game/screens/save_notice.hpp"
#include "game/screens/settings_menu.hpp"
#include "game/screens/statistics_screen.hpp"
#include "game/rules/alphabet.hpp"
#include "game/rules/languages.hpp"
#include "game/words/dictionary.hpp"

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <utility>

namespace Game {

namespace {

// The answers a puzzle is drawn from, and the broader list of words that solve one.
const char* const dictionary_file = "dictionary.txt";
const char* const accepted_file = "accepted.txt";
const char* const meanings_file = "meanings.txt";
constexpr int minimum_width = 640;
constexpr int minimum_height = 480;
const char* const notice_font_file = "RobotoCondensed-Regular.ttf";
constexpr int notice_font_size = 20;
// With the largest text size the notice grows to this, still one line or two.
constexpr int notice_largest_size = 30;
// The notice keeps this far from the window's sides.
constexpr float notice_margin = 8.0f;
constexpr SDL_Color notice_color{220, 100, 100, 255};
// What went right is told in the captions' colour.
constexpr SDL_Color told_color{236, 226, 214, 255};
// The save notice sits below the overlay's top row, clear of every screen's content.
constexpr float notice_top_in_heights = 0.12f;
constexpr std::int32_t notice_layer = 10;
// SDL's own double-click time, unless the hint sets another.
constexpr Uint32 default_double_click_ms = 500;

// SDL's mask bit of a mouse button; none for a number no mask holds (0, or above 32), which a
// driver may still report: SDL_BUTTON would shift by a negative or too large amount.
Uint32 button_mask(Uint8 button)
{
    constexpr int mask_bits = 32;
    return button >= 1 && button <= mask_bits ? Uint32{1} << (button - 1) : 0u;
}

Uint32 double_click_ms()
{
    const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME);
    return hint && *hint ? static_cast<Uint32>(SDL_atoi(hint)) : default_double_click_ms;
}

bool is_enter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

}  // namespace

Words_puzzle::Words_puzzle(const std::string& title, SDL_Color background, const Glyph_style& puzzle_style,
                           const Glyph_style& answer_style, UI_Factory& factory, GE::Services& services,
                           Random_source random, std::shared_ptr<const Clock> clock_)
    : GE::App(title, background, services.settings, services.cache),
      clock(clock_ ? std::move(clock_) : std::make_shared<System_clock>()),
      sounds(services.sounds),
      main_menu(factory.make_main_menu(renderer, window)),
      game_over_menu(factory.make_game_over_menu(renderer, window)),
      settings_menu(factory.make_settings_menu(display, services.settings, services.saves)),
      play_ui(factory.make_play_ui(renderer, window)),
      play(std::make_shared<Play_screen>(renderer, window, sounds, play_ui, game_over_menu, puzzle_style,
                                         answer_style, meanings)),
      how_to_play(std::make_shared<How_to_play>(&renderer, &window, sounds, "how_to_play.xml", puzzle_style)),
      settings(services.settings),
      saves(services.saves),
      sound_registry(services.sounds)
{
    // The settings in force are the ones the window was opened with.
    if (display.opened_with_defaults())
        settings.reset_display();
    // Below this the layouts no longer fit; a smaller saved size grows to it.
    SDL_SetWindowMinimumSize(window.handle, minimum_width, minimum_height);
    window.read_size();
    play->prepare_fonts();
    language = chosen_language(settings.language, GE::preferred_locales());
    // A huge list takes a while: a quit meanwhile ends the start.
    // English ships with the game: its accepted words wait for the first frame, or for the first
    // choice before it. Another language's lists may be missing from a copy: read whole now, so a
    // missing one still falls back to English at once.
    try {
        words = load_vocabulary(language, GE::stop_if_quit_requested, language != "en");
    } catch (const GE::GE_runtime_error& error) {
        if (language == "en")
            throw;
        GE::warn(std::string(error.what()) + "; the game plays in English", error.file());
        language = "en";
        words = load_vocabulary(language, GE::stop_if_quit_requested, false);
    }
    if (language == "en")
        accepted_due = language;
    play->use_letters(words.alphabet().latin1_letters());
    // The meanings wait for the play screen, which alone shows them: after the first frame at the latest.
    meanings_due = true;
    use_interface_language();
    random.seed(static_cast<unsigned>(std::time(nullptr)));
    const auto bests = load_bests();
    rounds = std::make_unique<Run>(words, std::move(random), bests[static_cast<std::size_t>(Difficulty::normal)]);
    for (const Difficulty other : {Difficulty::relaxed, Difficulty::hard})
        rounds->set_best_score(other, bests[static_cast<std::size_t>(other)]);
    take_up_kept_game();
    // The screens, in the order they are built and laid out. A new screen is one entry here (a name
    // in Screen, a class, its layout file), reached by a choice that opens it.
    Router::Hooks hooks;
    hooks.keep_score = [this](Difficulty difficulty, int score) { keep_score(difficulty, score); };
    hooks.settings_applied = [this] { follow_speak_setting(); };
    hooks.apply_options = [this] { apply_options(); };
    hooks.keep_game = [this] { keep_run(); };
    hooks.game_lost = [this] { forget_run(); };
    hooks.game_ended = [this] { count_game(); };
    hooks.today = [this] { return local_date(*clock, clock->now()); };
    hooks.daily_played = [this](Date date) { return statistics.daily_of(date).has_value(); };
    hooks.copy_result = [this] { copy_result(); };
    hooks.switch_language = [this](const std::string& code) { return switch_language(code); };
    hooks.before_choice = [this] { take_accepted(); };
    hooks.before_build = [this](Screen name) {
        if (name == Screen::play)
            take_meanings();
    };
    router = std::make_unique<Router>(*rounds, std::move(hooks));
    router->add_play(play);
    router->add(Screen::main_menu, main_menu);
    router->add(Screen::settings, settings_menu);
    router->add(Screen::how_to_play, how_to_play);
    options_menu = std::make_shared<Options_menu>(&renderer, &window, sounds, settings, saves, "options_menu.xml");
    options_menu->show_language(language);
    router->add(Screen::options, options_menu);
    router->add(Screen::statistics, std::make_shared<Statistics_screen>(&renderer, &window, sounds, statistics, *clock));
    apply_options();
    // Each screen is built when first reached; the shown one before the first frame, the others
    // right after it.
    built = true;
}

std::string Words_puzzle::lists_folder(const std::string& code) const
{
    // English's lists sit in the data folder as they always have; each other language has a folder.
    return code == "en" ? "" : (std::filesystem::path(words_folder) / code).string() + "/";
}

Vocabulary Words_puzzle::load_vocabulary(const std::string& code, const std::function<void()>& poll,
                                         bool with_accepted) const
{
    const Alphabet& alphabet = alphabet_of(code);
    const std::string answers_file = lists_folder(code) + dictionary_file;
    Dictionary answers;
    load_dictionary(answers_file, answers, longest_word, poll, alphabet);
    require_every_length(answers, answers_file);
    return make_vocabulary(std::move(answers), with_accepted ? load_accepted(code, poll) : Dictionary{}, alphabet);
}

Dictionary Words_puzzle::load_accepted(const std::string& code, const std::function<void()>& poll) const
{
    const std::string solving_file = lists_folder(code) + accepted_file;
    Dictionary accepted;
    load_dictionary(solving_file, accepted, longest_word, poll, alphabet_of(code));
    // Without it only the answers would solve: a player's real word refused is worse than no start.
    if (std::all_of(accepted.begin(), accepted.end(), [](const Word_list& list) { return list.empty(); }))
        throw GE::GE_runtime_error("The word list \"" + solving_file +
                                       "\" is missing or has no word; it holds the words that solve a puzzle",
                                   solving_file);
    return accepted;
}

void Words_puzzle::take_accepted()
{
    // A language switched to meanwhile read its lists whole.
    if (std::exchange(accepted_due, std::string{}) != language)
        return;
    const Dictionary accepted = load_accepted(language, GE::stop_if_quit_requested);
    for (std::size_t length = 0; length < accepted.size(); ++length) {
        Word_list& both = words.accepted[length];
        Word_list merged;
        merged.reserve(both.size() + accepted[length].size());
        std::set_union(both.begin(), both.end(), accepted[length].begin(), accepted[length].end(),
                       std::back_inserter(merged));
        both = std::move(merged);
    }
    // A first word dealt before its letters could be checked against every accepted word is dealt
    // again in the rare case they spell one already.
    const Run& run = *rounds;
    if (run.state() != Game_state::not_started || !spells_a_word(run.round().shown(), run.round().word(), words.accepted))
        return;
    rounds->start_over(load_bests());
    if (const auto difficulty = difficulty_named(settings.difficulty))
        rounds->choose_difficulty(*difficulty);
    if (router->is_built(Screen::play))
        router->play().show_new_game(*rounds, false);
}

std::array<std::int32_t, difficulty_count> Words_puzzle::load_bests() const
{
    std::array<std::int32_t, difficulty_count> bests{};
    for (const Difficulty each : {Difficulty::relaxed, Difficulty::normal, Difficulty::hard}) {
        const std::string name = best_score_name(language, each);
        bests[static_cast<std::size_t>(each)] =
            name.empty() ? GE::load_best_score(saves) : GE::load_best_score(saves, name);
    }
    return bests;
}

void Words_puzzle::take_up_kept_game()
{
    game_on_file = false;
    // The game the last run left off in this language goes on from the main menu.
    if (auto kept = load_kept_game(saves, language)) {
        if (kept->daily)
            rounds->resume_daily(std::move(kept->round), kept->score, kept->level, kept->daily_run);
        else
            rounds->resume(std::move(kept->round), kept->score, kept->level);
        game_on_file = true;
    }
    statistics = load_statistics(saves, language);
}

void Words_puzzle::use_interface_language()
{
    // The interface speaks the language the words are in; the data folder is the current folder by now.
    GE::use_language(language, ".");
}

bool Words_puzzle::switch_language(const std::string& code)
{
#ifdef __EMSCRIPTEN__
    // The page fetches a language's lists the first time it is chosen; the switch goes on when
    // they are in (or the fetch failed, which reading them tells). The latest choice wins: lists
    // that arrive for an earlier one are not taken up.
    const bool fetched = std::exchange(awaited_language, {}) == code;
    const std::string folder = lists_folder(code);
    std::error_code error;
    if (code != language && is_language(code) && !fetched &&
        !(std::filesystem::is_regular_file(folder + dictionary_file, error) &&
          std::filesystem::is_regular_file(folder + accepted_file, error))) {
        awaited_language = code;
        fetch_lists(code, folder);
        return false;
    }
#endif
    if (code == language || !is_language(code))
        return false;
    Vocabulary other;
    try {
        // In play a quit waits in the queue until the lists are read, as any input does.
        other = load_vocabulary(code, {});
        play->use_letters(other.alphabet().latin1_letters());
    } catch (const GE::GE_runtime_error& error) {
        GE::warn(std::string(error.what()) + "; the game stays in " + language_name(language), error.file());
        tell(GE::trf("The words of %s could not be read.", {language_name(code)}));
        play->use_letters(words.alphabet().latin1_letters());
        // The setting says what is played: the language in force stays chosen.
        settings.language = language;
        settings.save(saves);
        options_menu->show_language(language);
        return false;
    }
    language = code;
    // The run keeps its reference to the words: the same object takes the other language's.
    words = std::move(other);
    meanings = load_meanings(language);
    use_interface_language();
    rounds->start_over(load_bests());
    take_up_kept_game();
    options_menu->show_language(language);
    return true;
}

Meanings Words_puzzle::load_meanings(const std::string& code)
{
    // Only English has a free source of meanings: the others show none.
    if (code != "en")
        return Meanings{};
    // The game plays on without them, as without a sound: the player is told once.
    try {
        return Meanings::load(meanings_file);
    } catch (const GE::GE_runtime_error& error) {
        GE::warn(std::string(error.what()) + "; the words are shown without their meanings", meanings_file);
        return Meanings{};
    }
}

Words_puzzle::~Words_puzzle()
{
    // A failed save has been reported on stderr; there is no screen left to tell.
    if (rounds && rounds->keep_best())
        keep_score(rounds->difficulty(), rounds->best_score());
    // However the run ends (Exit, Ctrl+Q, the window closed, a signal), a game under way is taken
    // up at the next start: paused, a solved word giving way to the next one.
    if (rounds && rounds->is_running()) {
        rounds->set_state(rounds->state_before_quit());
        rounds->leave_play();
        keep_run();
    }
    // The size the player gave the window by hand is where the next start opens, whatever was
    // saved in between (F11, Apply).
    if (!settings.fullscreen && settings.resolution_differs_from_saved())
        settings.save(saves);
}

void Words_puzzle::keep_score(Difficulty difficulty, int score)
{
    // The normal best is the file's first number, which every earlier version reads as its best.
    const std::string name = best_score_name(language, difficulty);
    if (name.empty())
        GE::save_best_score(saves, score);
    else
        GE::save_best_score(saves, score, name);
}

void Words_puzzle::apply_options()
{
    sounds.set_effects(settings.sound, settings.effects_volume);
    play->set_motion(settings.motion);
    if (const auto difficulty = difficulty_named(settings.difficulty))
        rounds->choose_difficulty(*difficulty);
    const float text_scale = static_cast<float>(settings.text_size) / 100.0f;
    const bool text_changed = text_scale != renderer.text_scale;
    renderer.text_scale = text_scale;
    if (settings.palette != palette) {
        palette = settings.palette;
        renderer.layout_colors = layout_colors(palette);
        play->set_meaning_colors(meaning_colors(palette));
    } else if (!text_changed) {
        return;
    }
    // Before the router lists the screens there is nothing to lay out again.
    if (built)
        refresh_screens();
}

void Words_puzzle::keep_run()
{
    game_on_file = true;
    keep_game(saves, *rounds, language);
}

void Words_puzzle::count_game()
{
    const Run& run = *rounds;
    statistics = record_statistics(saves, statistics, [&run](Statistics& record) {
        if (run.mode() == Run_mode::daily)
            add_daily(record, run.daily());
        else
            add_game(record, run.score());
    }, language);
}

void Words_puzzle::copy_result()
{
    const Date today = local_date(*clock, clock->now());
    const bool just_ended = rounds->mode() == Run_mode::daily && rounds->state_before_quit() == Game_state::game_over;
    const std::optional<Daily_result> result = just_ended ? rounds->daily() : statistics.daily_of(today);
    if (!result)
        return;
    const char* const title = SDL_GetWindowTitle(window.handle);
    if (GE::copy_to_clipboard(share_text(title ? title : "", *result)))
        tell(GE::tr("The result is on the clipboard."));
    else
        tell(GE::trf("The result could not be copied: %s", {SDL_GetError()}));
}

void Words_puzzle::tell(const std::string& line)
{
    const auto font = renderer.cache().get_font(
        notice_font_file, GE::text_points(notice_font_size, notice_largest_size, window.scale(), renderer.text_scale));
    save_notice = std::make_shared<GE::Label>(renderer, "notice", font, told_color, line);
    save_notice_kept.reset();
}

void Words_puzzle::forget_run()
{
    // Only a file that holds a game needs clearing: a profile that cannot be written is not told
    // about a file it never had.
    if (std::exchange(game_on_file, false))
        clear_kept_game(saves, language);
}

const std::shared_ptr<Word>& Words_puzzle::get_puzzle() const { return router->play().get_puzzle(); }

const std::shared_ptr<Word>& Words_puzzle::get_answer() const { return router->play().get_answer(); }

const std::shared_ptr<Main_menu>& Words_puzzle::get_main_menu() const
{
    router->screen(Screen::main_menu);
    return main_menu;
}

const std::shared_ptr<Game_over_menu>& Words_puzzle::get_game_over_menu() const
{
    router->play();
    return game_over_menu;
}

const std::shared_ptr<Settings_menu>& Words_puzzle::get_settings_menu() const
{
    router->screen(Screen::settings);
    return settings_menu;
}

const std::shared_ptr<Play_UI>& Words_puzzle::get_play_ui() const
{
    router->play();
    return play_ui;
}

const std::shared_ptr<Play_screen>& Words_puzzle::get_play_screen() const
{
    router->play();
    return play;
}

const std::shared_ptr<How_to_play>& Words_puzzle::get_how_to_play() const
{
    router->screen(Screen::how_to_play);
    return how_to_play;
}

void Words_puzzle::draw()
{
    // Frames follow one another only while something moves; then the loop waits again.
    if (router->current() == Screen::play && play->animate())
        request_frame();
    render_frame();
}

void Words_puzzle::start()
{
    compose();
    announce(moment(), true);
}

void Words_puzzle::after_first_frame()
{
    take_accepted();
    sound_registry.load_registered_sounds();
    take_meanings();
    // The screens not shown yet: a click on one later finds it ready.
    router->build();
}

void Words_puzzle::take_meanings()
{
    // For the language in force by now, whichever it is.
    if (std::exchange(meanings_due, false))
        meanings = load_meanings(language);
}

void Words_puzzle::set_announcer(std::unique_ptr<Announcer> told)
{
    announcer = std::move(told);
    announcer_set = true;
}

void Words_puzzle::follow_speak_setting()
{
    if (announcer_set)
        return;
    if (!settings.speak) {
        announcer.reset();
        settings_menu->show_speech_unavailable(false);
        return;
    }
    if (!announcer)
        announcer = make_speech_announcer();
    settings_menu->show_speech_unavailable(!announcer);
}

void Words_puzzle::announce(const Moment& before, bool started)
{
    if (!announcer)
        return;
    const Moment now = moment();
    const bool new_screen = started || now.screen != before.screen;
    std::string line = new_screen ? screen_announcement(now.screen) : std::string{};
    const auto add = [&line](const std::string& part) {
        if (!part.empty())
            line += (line.empty() ? "" : ". ") + part;
    };
    // Each part is told when it changed: the cells or the result, then the control the keys act on.
    std::string play_part;
    if (now.screen == Screen::play) {
        const Game_state state = rounds->state();
        if (state == Game_state::playing)
            play_part = cells_announcement(*play->get_puzzle(), *rounds);
        else if (state == Game_state::completed || state == Game_state::game_over)
            play_part = result_announcement(*rounds, play->get_play_ui()->best_passed_shown());
    }
    if (new_screen || play_part != announced_play)
        add(play_part);
    announced_play = play_part;
    const GE::UI& keys_on = input_screen();
    const auto control = keys_on.focus.frame_shown() ? keys_on.focus.focused() : nullptr;
    if (control && (new_screen || control.get() != announced_control))
        add(control_announcement(*control));
    announced_control = control.get();
    if (line.empty())
        return;
    announced = line;
    announcer->say(line);
}

bool Words_puzzle::handle_event(const SDL_Event& event)
{
#ifdef __EMSCRIPTEN__
    if (const auto code = lists_fetched(event)) {
        if (*code != awaited_language)
            return true;
        const Moment before = moment();
        router->apply(Choice{Language_changed{*code}});
        return settle_input(before, false);
    }
#endif
    if (event.type == SDL_KEYDOWN)
        return handle_key(event.key);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        on_window_resized(event.window.data1, event.window.data2);
        return true;
    }
    // A pointer that left the window is over nothing.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        point_at(-1.0f, -1.0f, false);
        return true;
    }
    if (event.type != SDL_MOUSEBUTTONUP && event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEMOTION)
        return true;
    if (event.type != SDL_MOUSEMOTION && is_rest_of_double_click(event.button))
        return true;
    int px = 0;
    int py = 0;
    SDL_GetMouseState(&px, &py);
    const float pointer_x = static_cast<float>(px);
    const float pointer_y = static_cast<float>(py);
    bool running = true;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        held_buttons |= button_mask(event.button.button);
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        held_buttons &= ~button_mask(event.button.button);
        const auto direction =
            event.button.button == SDL_BUTTON_RIGHT ? Switch_direction::backward : Switch_direction::forward;
        running = handle_click("", pointer_x, pointer_y, direction);
        if (last_click_changed)
            changed_at = event.button.timestamp;
    }
    if (point_at(pointer_x, pointer_y, held_buttons != 0)) {
        // The pointer lit or left a widget: its look is the one frame on the screen now.
        hide_keyboard_frames();
        request_frame();
    }
    return running;
}

bool Words_puzzle::is_rest_of_double_click(const SDL_MouseButtonEvent& button) const
{
    // SDL counts a run of quick clicks from click to click; only the double click that began with
    // the change is cut short, so a player clicking on and on still gets through.
    return button.clicks >= 2 && last_click_changed && button.timestamp - changed_at < double_click_ms();
}

void Words_puzzle::hide_keyboard_frames()
{
    for (Game_screen* const each : router->built_screens())
        each->hide_keyboard_frames();
}

GE::UI& Words_puzzle::input_screen() const { return router->current_screen().input(*rounds); }

void Words_puzzle::start_screen(bool by_key)
{
    for (Game_screen* const each : router->built_screens())
        each->clear_looks();
    if (by_key) {
        router->current_screen().start_by_key(*rounds);
        return;
    }
    // Only a pointer inside the window is over anything.
    int px = -1;
    int py = -1;
    if (SDL_GetMouseFocus() == window.handle)
        SDL_GetMouseState(&px, &py);
    point_at(static_cast<float>(px), static_cast<float>(py), false);
}

bool Words_puzzle::point_at(float px, float py, bool held)
{
    bool changed = GE::point_buttons(*this, px, py, held);
    changed |= router->current_screen().point(*rounds, px, py, held);
    // A play screen not built yet has no word to light.
    if (router->current() != Screen::play && router->is_built(Screen::play))
        changed |= play->get_puzzle()->clear_highlights();
    return changed;
}

bool Words_puzzle::handle_click(const std::string& name, float px, float py, Switch_direction direction)
{
    const Moment before = moment();
    Game_screen& shown = router->current_screen();
    router->apply(name.empty() ? shown.on_click(*rounds, px, py, direction) : shown.on_button(*rounds, name));
    // The click that has just switched to the play screen takes part there too.
    if (before.screen != Screen::play && router->current() == Screen::play)
        router->apply(play->overlay_choice(name, px, py));
    return settle_input(before, false);
}

bool Words_puzzle::settle_input(const Moment& before, bool by_key)
{
    const Moment now = moment();
    last_click_changed = now != before;
    update_save_notice();
    compose();
    if (now.input != before.input)
        start_screen(by_key);
    announce(before, false);
    return rounds->state() != Game_state::quit;
}

Words_puzzle::Moment Words_puzzle::moment() const
{
    return Moment{router->current(), rounds->state(), window.width, window.height, &input_screen()};
}

void Words_puzzle::update_save_notice()
{
    // A notice belongs to the screen it was raised on.
    if (last_click_changed) {
        save_notice.reset();
        save_notice_kept.reset();
    }
    const GE::Save_problem problem = saves.take_problem();
    if (problem.empty() && display.mode_problem().empty())
        return;
    const auto font = renderer.cache().get_font(
        notice_font_file, GE::text_points(notice_font_size, notice_largest_size, window.scale(), renderer.text_scale));
    Save_notice_text text;
    if (!problem.empty()) {
        const auto width_of = [&](const std::string& line) {
            int w = 0;
            return TTF_SizeText(font->get(), line.c_str(), &w, nullptr) == 0 ? static_cast<float>(w) : 0.0f;
        };
        const float room = static_cast<float>(window.width) - 2.0f * GE::scaled(notice_margin, window.scale());
        text = save_notice_text(problem, width_of, room);
    } else {
        // A refused full screen is told the same way.
        text.problem = display.take_mode_problem();
    }
    if (text.problem.empty())
        return;
    save_notice = std::make_shared<GE::Label>(renderer, "save_notice", font, notice_color, text.problem);
    save_notice_kept = text.kept.empty() ? nullptr
                                         : std::make_shared<GE::Label>(renderer, "save_notice_kept", font,
                                                                       notice_color, text.kept);
}

void Words_puzzle::refresh_screens() { router->lay_out(); }

void Words_puzzle::compose()
{
    remove_children();
    router->compose(*this);
    compose_notice();
}

void Words_puzzle::compose_notice()
{
    // Centred, the line saying what is kept right below; a line wider than the window (a folder
    // too long to shorten) keeps its end, the file's name, in view.
    if (!save_notice)
        return;
    const float first = static_cast<float>(window.height) * notice_top_in_heights;
    float top = first;
    float widest = 0.0f;
    for (const auto& line : {save_notice, save_notice_kept}) {
        if (!line)
            continue;
        const float room = static_cast<float>(window.width) - line->width;
        line->x = room >= 0.0f ? room * 0.5f : room - notice_margin;
        line->y = top;
        line->layer = notice_layer;
        top += line->height;
        widest = std::max(widest, line->width);
    }
    // The band goes first on the notice's layer, so the lines draw over it.
    const float pad = GE::scaled(notice_margin, window.scale());
    const float band = std::min(widest + 2.0f * pad, static_cast<float>(window.width));
    if (!notice_backing) {
        GE::Surface dot(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32), "SDL_CreateRGBSurfaceWithFormat");
        SDL_FillRect(dot.get(), nullptr, SDL_MapRGBA(dot.get()->format, 18, 16, 16, 235));
        notice_backing = std::make_shared<GE::Sprite>(std::make_shared<GE::Texture>(renderer, dot));
        notice_backing->id = "notice_backing";
    }
    notice_backing->x = (static_cast<float>(window.width) - band) * 0.5f;
    notice_backing->y = first - pad * 0.5f;
    notice_backing->width = band;
    notice_backing->height = top - first + pad;
    notice_backing->layer = notice_layer;
    add_child(notice_backing);
    for (const auto& line : {save_notice, save_notice_kept})
        if (line)
            add_child(line);
}

bool Words_puzzle::handle_key(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    const Uint16 mod = key.keysym.mod;
    if (code == SDLK_q && (mod & KMOD_CTRL) != 0) {
        rounds->quit();
        return false;
    }
    if (code == SDLK_F11 || (is_enter(code) && (mod & KMOD_ALT) != 0)) {
        if (!key.repeat)
            toggle_fullscreen();
        return true;
    }
    if (code == SDLK_F1) {
        if (key.repeat)
            return true;
        const Moment before = moment();
        open_how_to_play();
        return settle_input(before, true);
    }
    // The keys take the frame from the pointer: one frame on the screen, the keyboard's.
    if (GE::menu_key(key.keysym) != GE::Menu_key::none)
        point_at(-1.0f, -1.0f, false);
    const Moment before = moment();
    router->apply(router->current_screen().on_key(*rounds, key));
    return settle_input(before, true);
}

void Words_puzzle::open_how_to_play()
{
    if (router->current() == Screen::how_to_play)
        return;
    if (router->current() == Screen::play)
        router->apply(Leave_play{});
    router->apply(Open{Screen::how_to_play});
}

void Words_puzzle::on_window_resized(int new_width, int new_height)
{
    if (!display.take_resize(settings, new_width, new_height))
        return;
    refresh_screens();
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
    settings.save(saves);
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
    // A settings menu not built yet is built with what is in force.
    if (router->is_built(Screen::settings))
        settings_menu->refresh();
    compose();
}

}  // namespace Game
