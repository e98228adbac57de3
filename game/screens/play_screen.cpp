#include "game/screens/play_screen.hpp"

#include "engine/base/catalogue.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/ui/focus_ring.hpp"
#include "engine/widgets/highlight.hpp"
#include "game/core/sounds.hpp"
#include "game/rules/run.hpp"
#include "game/screens/menus.hpp"
#include "game/screens/play_ui.hpp"

#include <initializer_list>
#include <utility>

namespace Game {

namespace {

// The answer line sits this many puzzle-cell heights below the middle of the window.
constexpr float answer_offset_in_cells = 1.5f;
// The meaning keeps this many puzzle-cell heights from the word above it.
constexpr float meaning_gap_in_cells = 0.25f;
// The attempts turn to the warning colour from this fraction (one in so many) of the start.
constexpr int low_attempts_share = 5;

bool is_enter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

// The word with the shape that tells what its colour tells.
std::unique_ptr<Word> marked(std::unique_ptr<Word> word, Word::Mark mark, SDL_Color color)
{
    // Opaque, whatever the letters' alpha: a shape is read by its edges.
    word->set_mark(mark, SDL_Color{color.r, color.g, color.b, 255});
    return word;
}

void add_chosen(Choices& chosen, const Choice& choice)
{
    if (chose(choice))
        chosen.push_back(choice);
}

}  // namespace

Play_screen::Play_screen(GE::Renderer& renderer_, GE::Window& window_, Sounds sounds_, std::shared_ptr<Play_UI> overlay_,
                         std::shared_ptr<Game_over_menu> game_over_menu_, const Glyph_style& puzzle_style,
                         const Glyph_style& answer_style_, const Meanings& meanings_)
    : renderer(renderer_),
      window(window_),
      sounds(sounds_),
      overlay(std::move(overlay_)),
      game_over_menu(std::move(game_over_menu_)),
      design_word_style(puzzle_style),
      design_answer_style(answer_style_),
      meanings(meanings_)
{
}

void Play_screen::build(const Run& run)
{
    puzzle = make_round_word(renderer, window, run.round(), word_style, *word_font);
    overlay->init();
    show_attempts(run.round().attempts(), run.round().start_attempts());
    show_best_score(run.best_score());
    // A game taken up from the last run shows where it stands; a new one keeps the layout's text.
    if (run.score() != 0 || run.level() != 1) {
        show_score(run.score());
        show_level(run.level());
    }
    game_over_menu->init();
    link_leave_button();
}

void Play_screen::link_leave_button() { game_over_menu->set_leave_button(overlay->get_child("menu")); }

void Play_screen::prepare_fonts()
{
    const float scale = window.scale();
    if (scale == words_scale)
        return;
    words_scale = scale;
    word_style = scaled_style(design_word_style, scale);
    answer_style = scaled_style(design_answer_style, scale);
    word_font = renderer.cache().get_font(word_style.font_file, word_style.font_size);
    answer_font = renderer.cache().get_font(answer_style.font_file, answer_style.font_size);
    // Every word is shown in capitals (the list keeps only letters): a font that cannot draw them
    // all would leave the puzzle unplayable.
    word_font->require_glyphs(letters);
    answer_font->require_glyphs(letters);
    answer_font->require_glyphs(":");  // the answer line's "WORD:"
}

void Play_screen::use_letters(const std::string& latin1_letters)
{
    letters = latin1_letters;
    if (!word_font)
        return;
    word_font->require_glyphs(letters);
    answer_font->require_glyphs(letters);
}

void Play_screen::lay_out()
{
    const float before = words_scale;
    prepare_fonts();
    overlay->refresh();
    meaning.lay_out(renderer, window, meanings);
    if (!puzzle || words_scale == before)
        return;
    // A solved word is all fixed letters in the solved colour; a word in play keeps its switchers.
    puzzle = solved_shown ? solved_word(puzzle->text())
                          : restyle_word(*puzzle, renderer, window, word_style, *word_font);
}

void Play_screen::after_lay_out()
{
    game_over_menu->refresh();
    link_leave_button();
}

Choices Play_screen::on_click(const Run& run, float px, float py, Switch_direction direction)
{
    Choices chosen;
    switch (run.state()) {
    case Game_state::completed:
        chosen.push_back(Next_word{});
        break;
    case Game_state::game_over:
        chosen = game_over_menu->on_click(px, py);
        break;
    case Game_state::playing:
        if (puzzle->click(px, py, direction)) {
            sounds.play_switch();
            chosen.push_back(Step_switcher{static_cast<std::size_t>(puzzle->focused_switcher()), direction});
        }
        break;
    default:
        break;
    }
    add_chosen(chosen, overlay->on_click(px, py));
    return chosen;
}

Choices Play_screen::on_button(const Run& run, const std::string& name)
{
    Choices chosen;
    if (run.state() == Game_state::completed)
        chosen.push_back(Next_word{});
    else if (run.state() == Game_state::game_over)
        add_chosen(chosen, game_over_menu->on_button(name));
    add_chosen(chosen, overlay->on_button(name));
    return chosen;
}

Choices Play_screen::overlay_choice(const std::string& name, float px, float py)
{
    Choices chosen;
    add_chosen(chosen, name.empty() ? overlay->on_click(px, py) : overlay->on_button(name));
    return chosen;
}

Choices Play_screen::on_key(const Run& run, const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    if (run.state() == Game_state::game_over)
        return game_over_menu->on_key(key);
    // Each step costs an attempt: a held key must not spend them by repeating.
    if (key.repeat && code != SDLK_LEFT && code != SDLK_RIGHT)
        return {};
    // Exactly the "Menu" button: a solved word gives way to the next one first.
    if (code == SDLK_ESCAPE)
        return on_button(run, "menu");
    if (run.state() == Game_state::completed)
        // As a click anywhere: the next word.
        return code == SDLK_SPACE || is_enter(code) ? Choices{Next_word{}} : Choices{};
    if (run.state() != Game_state::playing)
        return {};
    if (code == SDLK_h)
        return {Take_hint{}};
    return play_key(run, key);
}

Choices Play_screen::play_key(const Run&, const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_LEFT || code == SDLK_RIGHT || code == SDLK_TAB) {
        const bool back = code == SDLK_LEFT || (code == SDLK_TAB && (key.keysym.mod & KMOD_SHIFT) != 0);
        puzzle->move_focus(back ? -1 : 1);
        cells_by_keyboard = true;
    } else if (code == SDLK_UP || code == SDLK_SPACE || code == SDLK_DOWN) {
        cells_by_keyboard = true;
        const auto direction = code == SDLK_DOWN ? Switch_direction::backward : Switch_direction::forward;
        if (puzzle->focused_switcher() < 0)
            puzzle->move_focus(1);
        else if (puzzle->step_focused(direction)) {
            sounds.play_switch();
            return {Step_switcher{static_cast<std::size_t>(puzzle->focused_switcher()), direction}};
        }
    }
    return {};
}

void Play_screen::compose(GE::Display_object_container& root, const Run& run)
{
    overlay->show_state(run.state());
    const bool daily_done = run.mode() == Run_mode::daily && run.daily().current() == daily_words;
    overlay->show_daily_done(daily_done);
    root.add_child(overlay);
    root.add_child(puzzle);
    const float middle = static_cast<float>(window.height) * 0.5f;
    const float cell = puzzle->get_height();
    if (run.state() == Game_state::completed)
        meaning.compose(root, window, middle + cell * (0.5f + meaning_gap_in_cells));
    if (run.state() != Game_state::game_over)
        return;
    game_over_menu->show_copy(run.mode() == Run_mode::daily);
    root.add_child(game_over_menu);
    // Every word of the daily run solved: no answer to show.
    if (daily_done)
        return;
    answer = marked(make_answer_line(renderer, window, GE::tr("WORD:"), run.round().word(), answer_style, *answer_font,
                                     answer_style.switcher_color),
                    Word::Mark::underline, answer_style.letter_color);
    root.add_child(answer);
    answer->set_y(cell * answer_offset_in_cells);
    meaning.compose(root, window,
                    middle + answer->get_y() + answer->get_height() * 0.5f + cell * meaning_gap_in_cells);
}

GE::UI& Play_screen::input(const Run& run)
{
    if (run.state() == Game_state::game_over)
        return *game_over_menu;
    return *overlay;
}

bool Play_screen::point(const Run& run, float px, float py, bool held)
{
    if (run.state() == Game_state::playing)
        return puzzle->point(px, py, held);
    return puzzle->clear_highlights();
}

void Play_screen::hide_keyboard_frames()
{
    overlay->focus.hide();
    game_over_menu->focus.hide();
    puzzle->hide_focus();
    cells_by_keyboard = false;
}

void Play_screen::clear_looks()
{
    for (GE::UI* const each : std::initializer_list<GE::UI*>{overlay.get(), game_over_menu.get()}) {
        each->focus.clear();
        GE::point_buttons(*each, -1.0f, -1.0f, false);
    }
    puzzle->clear_highlights();
    puzzle->hide_focus();
}

void Play_screen::start_by_key(const Run& run)
{
    input(run).focus.start_on_first();
    if (run.state() == Game_state::playing) {
        puzzle->show_focus();
        cells_by_keyboard = true;
    }
}

void Play_screen::show_new_round(const Run& run)
{
    solved_shown = false;
    meaning.clear();
    wave.stop();
    puzzle = make_round_word(renderer, window, run.round(), word_style, *word_font);
    // Who played with the keys finds the next word focused.
    if (cells_by_keyboard)
        puzzle->move_focus(1);
    overlay->clear_announcements();
    show_attempts(run.round().attempts(), run.round().start_attempts());
}

void Play_screen::show_step(const Run& run, const Step_result& result)
{
    const int attempts = run.round().attempts();
    const int start = run.round().start_attempts();
    if (result.outcome == Step_outcome::solved) {
        sounds.play_completed();
        show_score(run.score());
        // The best follows the score live; it is saved by the rules for saving it.
        if (result.beats_best)
            show_best_score(run.score());
        show_attempts(attempts, start);
        if (run.score() % level_every == 0) {
            if (result.level_raised)
                overlay->announce_level(run.level());
            show_level(run.level());
        }
        // The word the player spelled, which need not be the one drawn.
        solved_shown = true;
        puzzle = solved_word(run.round().shown());
        meaning.show(renderer, window, meanings, run.round().shown());
        show_solved_answer(run, result);
    } else if (result.outcome == Step_outcome::lost) {
        sounds.play_game_over();
        if (result.beats_best)
            overlay->announce_new_best(run.score());
        meaning.show(renderer, window, meanings, run.round().word());
    }
    show_attempts(attempts, start);
}

void Play_screen::show_solved_answer(const Run& run, const Step_result& result)
{
    wave.start(puzzle->cells().size(), motion_chosen == GE::Motion::reduced);
    // Said once, by the word that takes the score past a best there was.
    if (result.beats_best && run.best_score() > 0 && run.score() == run.best_score() + 1)
        overlay->announce_best_passed();
}

bool Play_screen::animate() { return puzzle && wave.apply(*puzzle); }

std::unique_ptr<Word> Play_screen::solved_word(const std::string& text) const
{
    return marked(make_solved_word(renderer, window, text, word_style, *word_font), Word::Mark::tick,
                  word_style.solved_color);
}

void Play_screen::set_meaning_colors(const Meaning_colors& colors)
{
    const auto keeping_alpha = [](SDL_Color color, Uint8 alpha) { return SDL_Color{color.r, color.g, color.b, alpha}; };
    design_word_style.solved_color = keeping_alpha(colors.success, design_word_style.solved_color.a);
    design_answer_style.letter_color = keeping_alpha(colors.failure, design_answer_style.letter_color.a);
    words_scale = 0.0f;
    prepare_fonts();
    if (puzzle)
        puzzle = solved_shown ? solved_word(puzzle->text())
                              : restyle_word(*puzzle, renderer, window, word_style, *word_font);
}

void Play_screen::show_hint(const Run& run, const Step_result& result)
{
    if (result.outcome != Step_outcome::solved) {
        // The turned switcher shows its right letter; the focus stays on the cell it was on.
        const int focused = puzzle->focused_switcher();
        puzzle = make_round_word(renderer, window, run.round(), word_style, *word_font);
        for (int i = 0; i <= focused; ++i)
            puzzle->move_focus(1);
    }
    show_step(run, result);
}

void Play_screen::show_new_game(const Run& run, bool best_rose)
{
    if (best_rose)
        show_best_score(run.best_score());
    show_new_round(run);
    show_score(run.score());
    show_level(run.level());
}

void Play_screen::show_attempts(int value, int start_attempts)
{
    // The last fifth of a word's attempts is a warning: ATTEMPTS 1 must not look like ATTEMPTS 20.
    const bool low = value * low_attempts_share <= start_attempts;
    overlay->set_panel_value(attempts_panel.panel, attempts_panel.label, value, low);
}
void Play_screen::show_score(int value) { show_value(score_panel, value); }
void Play_screen::show_level(int value) { show_value(level_panel, value); }
void Play_screen::show_best_score(int value) { show_value(best_score_panel, value); }

void Play_screen::show_value(const Value_panel& which, int value)
{
    overlay->set_panel_value(which.panel, which.label, value);
}

}  // namespace Game
