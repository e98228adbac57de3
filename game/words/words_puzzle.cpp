#include "game/words/words_puzzle.hpp"

#include "engine/app/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/save_file.hpp"
#include "engine/widgets/label.hpp"
#include "game/screens/menus.hpp"
#include "game/screens/play_ui.hpp"
#include "game/screens/settings_menu.hpp"
#include "game/screens/sounds.hpp"
#include "game/screens/ui_factory.hpp"
#include "game/words/random_source.hpp"

#include <algorithm>
#include <ctime>

namespace Game {

namespace {

const char* const dictionary_file = "dictionary.txt";
const char* const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int longest_word = 10;
constexpr int shortest_word = 3;
constexpr int max_level = 9;
constexpr int attempts_per_switcher = 10;
const char* const notice_font_file = "RobotoCondensed-Regular.ttf";
constexpr int notice_font_size = 20;
constexpr SDL_Color notice_color{220, 100, 100, 255};

int attempts_for(const Word& puzzle)
{
    return attempts_per_switcher * static_cast<int>(puzzle.get_switchers().size());
}

}  // namespace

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
                                   " letters; every length from 3 to 10 needs at least one word");
}

Words_puzzle::Words_puzzle(const std::string& title, SDL_Color background, const Glyph_style& puzzle_style,
                           const Glyph_style& answer_style_, UI_Factory& factory, GE::Settings& settings_)
    : GE::App(title, background, settings_),
      main_menu(factory.make_main_menu(renderer, window)),
      game_over_menu(factory.make_game_over_menu(renderer, window)),
      settings_menu(factory.make_settings_menu(renderer, window, *this, settings_)),
      play_ui(factory.make_play_ui(renderer, window, state)),
      word_font(puzzle_style.font_file, puzzle_style.font_size),
      word_style(puzzle_style),
      answer_font(answer_style_.font_file, answer_style_.font_size),
      answer_style(answer_style_)
{
    // The settings in force are the ones the window was opened with.
    if (opened_with_defaults)
        settings_ = GE::Settings{};
    // Every word is shown in capitals (the list keeps only letters): a font that cannot draw them
    // all would leave the puzzle unplayable.
    word_font.require_glyphs(letters);
    answer_font.require_glyphs(letters);
    load_dictionary(dictionary_file, dictionary, longest_word);
    require_every_length(dictionary, dictionary_file);
    best_score = GE::load_best_score();
    seed_random(static_cast<unsigned>(std::time(nullptr)));
    puzzle = make_puzzle_word(renderer, window, word, words_for_level(), word_style, word_font, level);
    play_ui->init();
    attempts = attempts_for(*puzzle);
    show_attempts(attempts);
    show_best_score(best_score);
    main_menu->init();
    game_over_menu->init();
    settings_menu->init();
}

Words_puzzle::~Words_puzzle()
{
    // A failed save has been reported on stderr; there is no screen left to tell.
    keep_best_score();
}

bool Words_puzzle::keep_best_score()
{
    if (score <= best_score)
        return false;
    best_score = score;
    GE::save_best_score(best_score);
    return true;
}

const std::set<std::string>& Words_puzzle::words_for_level() const
{
    return dictionary[static_cast<std::size_t>(word_length_for_level(level))];
}

void Words_puzzle::draw() { render_frame(); }

void Words_puzzle::run()
{
    compose();
    GE::App::run();
}

bool Words_puzzle::handle_event(const SDL_Event& event)
{
    if (event.type != SDL_MOUSEBUTTONUP)
        return true;
    // The rest of a double click lands where its first click did: when that click changed the
    // screen or the game, the others would hit what the player never aimed at.
    if (event.button.clicks >= 2 && last_click_changed)
        return true;
    int px = 0;
    int py = 0;
    SDL_GetMouseState(&px, &py);
    return handle_click("", static_cast<float>(px), static_cast<float>(py));
}

bool Words_puzzle::handle_click(const std::string& name, float px, float py)
{
    const Moment before = moment();
    screen_step(name, px, py);
    // Read again: the click that has just switched to the play screen takes part too.
    if (screen == Screen::play)
        overlay_step(name, px, py);
    if (state == Game_state::new_game)
        start_new_game();
    last_click_changed = moment() != before;
    update_save_notice();
    compose();
    return state != Game_state::quit;
}

Words_puzzle::Moment Words_puzzle::moment() const { return Moment{screen, state, window.width, window.height}; }

void Words_puzzle::update_save_notice()
{
    // A notice belongs to the screen it was raised on.
    if (last_click_changed)
        save_notice.reset();
    const std::string problem = GE::take_save_problem();
    if (problem.empty())
        return;
    const auto font = GE::resource_cache().get_font(notice_font_file, notice_font_size);
    save_notice = std::make_shared<GE::Label>(renderer, "save_notice", font, notice_color, problem);
}


void Words_puzzle::screen_step(const std::string& name, float px, float py)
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
        else if (state == Game_state::playing && !by_name && puzzle->click(px, py))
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
    if (puzzle->text() == word)
        state = Game_state::completed;
    --attempts;
    if (state == Game_state::completed) {
        play_completed();
        ++score;
        show_score(score);
        show_attempts(attempts);
        if (score % 5 == 0) {
            level = std::min(level + 1, max_level);
            show_level(level);
        }
        puzzle = make_plain_word(renderer, window, word, word_style, word_font);
        // Saved at once, so a crash or a lost connection later cannot take the new best away. A
        // failed save never ends the game: it is shown after the click.
        if (score > best_score)
            GE::save_best_score(score);
    } else if (attempts == 0) {
        play_game_over();
        state = Game_state::game_over;
        if (score > best_score)
            GE::save_best_score(score);
    }
    show_attempts(attempts);
}

void Words_puzzle::next_word()
{
    puzzle = make_puzzle_word(renderer, window, word, words_for_level(), word_style, word_font, level);
    state = Game_state::playing;
    attempts = attempts_for(*puzzle);
    show_attempts(attempts);
}

void Words_puzzle::refresh_screens()
{
    play_ui->refresh();
    main_menu->refresh();
    game_over_menu->refresh();
}

}  // namespace Game
