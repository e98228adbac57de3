#include "game/words/words_puzzle.hpp"

#include "engine/app/entry.hpp"
#include "engine/app/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/save_file.hpp"
#include "engine/widgets/highlight.hpp"
#include "engine/widgets/label.hpp"
#include "game/screens/menus.hpp"
#include "game/screens/play_ui.hpp"
#include "game/screens/save_notice.hpp"
#include "game/screens/settings_menu.hpp"
#include "game/screens/sounds.hpp"
#include "game/screens/ui_factory.hpp"
#include "game/words/random_source.hpp"

#include <ctime>
#include <utility>
#include <initializer_list>

namespace Game {

namespace {

const char* const dictionary_file = "dictionary.txt";
const char* const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int longest_word = 10;
constexpr int shortest_word = 3;
constexpr int max_level = 9;
constexpr int attempts_per_switcher = 10;
constexpr int minimum_width = 640;
constexpr int minimum_height = 480;
const char* const notice_font_file = "RobotoCondensed-Regular.ttf";
constexpr int notice_font_size = 20;
// The notice keeps this far from the window's sides.
constexpr float notice_margin = 8.0f;
constexpr SDL_Color notice_color{220, 100, 100, 255};
// Redraws of a puzzle's starting letters before its switchers are stepped instead: only a random
// source that keeps repeating itself gets that far.
constexpr int starting_letter_draws = 16;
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

int attempts_for(const Word& puzzle)
{
    return attempts_per_switcher * static_cast<int>(puzzle.get_switchers().size());
}

}  // namespace

bool spells_a_word(const std::string& shown, const std::string& hidden, const Dictionary& dictionary)
{
    return shown == hidden || (shown.size() == hidden.size() && is_listed(dictionary, shown));
}

void require_every_length(const Dictionary& dictionary, const std::string& file_name)
{
    std::string missing;
    for (int length = shortest_word; length <= longest_word; ++length) {
        if (!dictionary[static_cast<std::size_t>(length)].empty())
            continue;
        missing += missing.empty() ? "" : ", ";
        missing += std::to_string(length);
    }
    if (!missing.empty())
        throw GE::GE_runtime_error("The word list \"" + file_name + "\" is missing or has no word of " + missing +
                                   " letters; every length from 3 to 10 needs at least one word",
                                   file_name);
}

Words_puzzle::Words_puzzle(const std::string& title, SDL_Color background, const Glyph_style& puzzle_style,
                           const Glyph_style& answer_style_, UI_Factory& factory, GE::Settings& settings_)
    : GE::App(title, background, settings_),
      main_menu(factory.make_main_menu(renderer, window)),
      game_over_menu(factory.make_game_over_menu(renderer, window)),
      settings_menu(factory.make_settings_menu(renderer, window, *this, settings_)),
      play_ui(factory.make_play_ui(renderer, window, state)),
      settings(settings_),
      design_word_style(puzzle_style),
      design_answer_style(answer_style_)
{
    // The settings in force are the ones the window was opened with.
    if (opened_with_defaults)
        settings_ = GE::Settings{};
    // Below this the layouts no longer fit; a smaller saved size grows to it.
    SDL_SetWindowMinimumSize(window.handle, minimum_width, minimum_height);
    window.read_size();
    rescale_words();
    // A huge list takes a while: a quit meanwhile ends the start.
    load_dictionary(dictionary_file, dictionary, longest_word, GE::stop_if_quit_requested);
    require_every_length(dictionary, dictionary_file);
    best_score = GE::load_best_score();
    seed_random(static_cast<unsigned>(std::time(nullptr)));
    deal_puzzle();
    play_ui->init();
    attempts = start_attempts = attempts_for(*puzzle);
    show_attempts(attempts);
    show_best_score(best_score);
    main_menu->init();
    game_over_menu->init();
    settings_menu->init();
    link_leave_button();
}

void Words_puzzle::link_leave_button() { game_over_menu->set_leave_button(play_ui->get_child("menu")); }

void Words_puzzle::deal_puzzle()
{
    puzzle = make_puzzle_word(renderer, window, word, words_for_level(), word_style, *word_font, level);
    // Starting letters that already spell a listed word would be solved before the first click,
    // with nothing to credit it.
    for (int draw = 1; draw < starting_letter_draws && starts_solved(); ++draw)
        puzzle = make_puzzle_for(renderer, window, word, word_style, *word_font, level);
    for (Glyph_switcher* const cell : puzzle->get_switchers())
        for (std::size_t step = 1; step < cell->candidate_letters().size() && starts_solved(); ++step)
            cell->next_letter();
}

bool Words_puzzle::starts_solved() const { return spells_a_word(puzzle->text(), word, dictionary); }

Words_puzzle::~Words_puzzle()
{
    // A failed save has been reported on stderr; there is no screen left to tell.
    keep_best_score();
    // The size the player gave the window by hand is where the next start opens, whatever was
    // saved in between (F11, Apply).
    if (!settings.fullscreen && settings.resolution_differs_from_saved())
        settings.save();
}

bool Words_puzzle::keep_best_score()
{
    if (score <= best_score)
        return false;
    best_score = score;
    GE::save_best_score(best_score);
    return true;
}

const Word_list& Words_puzzle::words_for_level() const
{
    return dictionary[static_cast<std::size_t>(word_length_for_level(level))];
}

void Words_puzzle::draw() { render_frame(); }

void Words_puzzle::start() { compose(); }

bool Words_puzzle::handle_event(const SDL_Event& event)
{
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
    for (GE::UI* const each : std::initializer_list<GE::UI*>{main_menu.get(), settings_menu.get(),
                                                             game_over_menu.get(), play_ui.get()})
        each->focus.hide();
    puzzle->hide_focus();
    cells_by_keyboard = false;
}

GE::UI& Words_puzzle::input_screen() const
{
    switch (screen) {
    case Screen::main_menu:
        return *main_menu;
    case Screen::settings:
        return *settings_menu;
    case Screen::play:
        break;
    }
    if (state == Game_state::game_over)
        return *game_over_menu;
    return *play_ui;
}

void Words_puzzle::start_screen(bool by_key)
{
    for (GE::UI* const each : std::initializer_list<GE::UI*>{main_menu.get(), settings_menu.get(),
                                                             game_over_menu.get(), play_ui.get()}) {
        each->focus.clear();
        GE::point_buttons(*each, -1.0f, -1.0f, false);
    }
    puzzle->clear_highlights();
    puzzle->hide_focus();
    if (by_key) {
        input_screen().focus.start_on_first();
        if (screen == Screen::play && state == Game_state::playing) {
            puzzle->show_focus();
            cells_by_keyboard = true;
        }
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
    if (screen == Screen::play && state == Game_state::playing)
        changed |= puzzle->point(px, py, held);
    else
        changed |= puzzle->clear_highlights();
    return changed;
}

bool Words_puzzle::handle_click(const std::string& name, float px, float py, Switch_direction direction)
{
    const Moment before = moment();
    screen_step(name, px, py, direction);
    // Read again: the click that has just switched to the play screen takes part too.
    if (screen == Screen::play)
        overlay_step(name, px, py);
    return settle_input(before, false);
}

bool Words_puzzle::settle_input(const Moment& before, bool by_key)
{
    if (state == Game_state::new_game)
        start_new_game();
    const Moment now = moment();
    last_click_changed = now != before;
    update_save_notice();
    compose();
    if (now.input != before.input)
        start_screen(by_key);
    return state != Game_state::quit;
}

Words_puzzle::Moment Words_puzzle::moment() const
{
    return Moment{screen, state, window.width, window.height, &input_screen()};
}

void Words_puzzle::update_save_notice()
{
    // A notice belongs to the screen it was raised on.
    if (last_click_changed) {
        save_notice.reset();
        save_notice_kept.reset();
    }
    const GE::Save_problem problem = GE::take_save_problem();
    if (problem.empty() && window.mode_problem.empty())
        return;
    const auto font = GE::resource_cache().get_font(
        notice_font_file, static_cast<int>(GE::scaled(static_cast<float>(notice_font_size), window.scale())));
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
        text.problem = std::exchange(window.mode_problem, std::string());
    }
    if (text.problem.empty())
        return;
    save_notice = std::make_shared<GE::Label>(renderer, "save_notice", font, notice_color, text.problem);
    save_notice_kept = text.kept.empty() ? nullptr
                                         : std::make_shared<GE::Label>(renderer, "save_notice_kept", font,
                                                                       notice_color, text.kept);
}

void Words_puzzle::screen_step(const std::string& name, float px, float py, Switch_direction direction)
{
    const bool by_name = !name.empty();
    switch (screen) {
    case Screen::main_menu:
        by_name ? main_menu->on_button(name, state, screen) : main_menu->on_click(px, py, state, screen);
        break;
    case Screen::settings:
        by_name ? settings_menu->on_button(name, screen) : settings_menu->on_click(px, py, screen);
        break;
    case Screen::play:
        if (state == Game_state::completed)
            next_word();
        else if (state == Game_state::game_over)
            by_name ? game_over_menu->on_button(name, state) : game_over_menu->on_click(px, py, state);
        else if (state == Game_state::playing && !by_name && puzzle->click(px, py, direction))
            check_word();
        break;
    }
}

void Words_puzzle::overlay_step(const std::string& name, float px, float py)
{
    if (name.empty())
        play_ui->on_click(px, py, state, screen);
    else
        play_ui->on_button(name, state, screen);
}

void Words_puzzle::start_new_game()
{
    state = Game_state::playing;
    if (keep_best_score())
        show_best_score(best_score);
    score = 0;
    level = 1;
    next_word();
    show_score(score);
    show_level(level);
}

void Words_puzzle::check_word()
{
    const std::string shown = puzzle->text();
    if (spells_a_word(shown, word, dictionary))
        state = Game_state::completed;
    --attempts;
    if (state == Game_state::completed) {
        play_completed();
        ++score;
        show_score(score);
        // The best follows the score live; it is saved by the rules for saving it.
        if (score > best_score)
            show_best_score(score);
        show_attempts(attempts);
        if (score % 5 == 0) {
            if (level < max_level)
                play_ui->announce_level(++level);
            show_level(level);
        }
        // The word the player spelled, which need not be the one drawn.
        puzzle = make_solved_word(renderer, window, shown, word_style, *word_font);
        // Saved at once, so a crash or a lost connection later cannot take the new best away. A
        // failed save never ends the game: it is shown after the click.
        if (score > best_score)
            GE::save_best_score(score);
    } else if (attempts == 0) {
        play_game_over();
        state = Game_state::game_over;
        if (score > best_score) {
            play_ui->announce_new_best(score);
            GE::save_best_score(score);
        }
    }
    show_attempts(attempts);
}

void Words_puzzle::next_word()
{
    deal_puzzle();
    // Who played with the keys finds the next word focused.
    if (cells_by_keyboard)
        puzzle->move_focus(1);
    state = Game_state::playing;
    play_ui->clear_announcements();
    attempts = start_attempts = attempts_for(*puzzle);
    show_attempts(attempts);
}

void Words_puzzle::refresh_screens()
{
    rescale_words();
    play_ui->refresh();
    main_menu->refresh();
    game_over_menu->refresh();
    link_leave_button();
}

void Words_puzzle::rescale_words()
{
    const float scale = window.scale();
    if (scale == words_scale)
        return;
    words_scale = scale;
    word_style = scaled_style(design_word_style, scale);
    answer_style = scaled_style(design_answer_style, scale);
    word_font = GE::resource_cache().get_font(word_style.font_file, word_style.font_size);
    answer_font = GE::resource_cache().get_font(answer_style.font_file, answer_style.font_size);
    // Every word is shown in capitals (the list keeps only letters): a font that cannot draw them
    // all would leave the puzzle unplayable.
    word_font->require_glyphs(letters);
    answer_font->require_glyphs(letters);
    answer_font->require_glyphs(":");  // the answer line's "WORD:"
    if (!puzzle)
        return;
    // A solved word is all fixed letters in the solved colour; a word in play keeps its switchers.
    puzzle = state == Game_state::completed ? make_solved_word(renderer, window, puzzle->text(), word_style, *word_font)
                                            : restyle_word(*puzzle, renderer, window, word_style, *word_font);
}

}  // namespace Game
