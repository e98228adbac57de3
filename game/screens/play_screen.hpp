#pragma once

#include "game/core/sounds.hpp"
#include "game/screens/game_screen.hpp"
#include "engine/persistence/settings.hpp"
#include "game/core/palette.hpp"
#include "game/screens/meaning_line.hpp"
#include "game/screens/solved_wave.hpp"
#include "game/words/glyph_style.hpp"
#include "game/words/word.hpp"

#include <cstddef>
#include <memory>

namespace GE {
class Font;
struct Renderer;
struct Window;
}  // namespace GE

namespace Game {

class Game_over_menu;
class Meanings;
class Play_UI;
struct Step_result;
struct Value_panel;

// The word in play with the overlay around it, and over a lost word the game-over menu and the
// answer line. It shows the run: the router tells it what changed.
class Play_screen : public Game_screen {
public:
    // The overlay and the menu are built but not initialised; the styles are the 800 x 600 design's.
    // The meanings are read when a round ends, so they may be filled in after construction.
    Play_screen(GE::Renderer& renderer, GE::Window& window, Sounds sounds, std::shared_ptr<Play_UI> overlay,
                std::shared_ptr<Game_over_menu> game_over_menu, const Glyph_style& puzzle_style,
                const Glyph_style& answer_style, const Meanings& meanings);

    // The letter styles and fonts for the window's scale. Throws GE::GE_runtime_error naming the
    // font file when a letter font cannot draw a letter of the alphabet in use (A to Z at first).
    void prepare_fonts();
    // The words' letters from now on (upper case, a Latin-1 byte each): the fonts are checked for
    // them at once, and throw as prepare_fonts does.
    void use_letters(const std::string& latin1_letters);
    // Builds the overlay, shows the round's attempts and the best score, then builds the
    // game-over menu and links the overlay's leave button to it.
    void build(const Run& run) override;

    // A solved word's click brings the next word (a click on "menu" leaves); a lost word's goes
    // to the game-over menu; while playing a switcher under the point is stepped. The overlay's
    // "menu" then gets the click.
    Choices on_click(const Run& run, float px, float py, Switch_direction direction) override;
    Choices on_button(const Run& run, const std::string& name) override;
    Choices on_key(const Run& run, const SDL_KeyboardEvent& key) override;
    // What the overlay alone makes of a click (a button's name, or else the point).
    Choices overlay_choice(const std::string& name, float px, float py);
    // The letter styles, the overlay and the word for the window's size; the game-over menu after
    // every screen, following the overlay's new leave button.
    void lay_out() override;
    void after_lay_out() override;
    void compose(GE::Display_object_container& root, const Run& run) override;
    GE::UI& input(const Run& run) override;
    bool point(const Run& run, float px, float py, bool held) override;
    void hide_keyboard_frames() override;
    void clear_looks() override;
    void start_by_key(const Run& run) override;

    // What the router tells: a fresh round was dealt (the next word, or a new game); a step was
    // counted; a new game began (with the best raised first, when it was).
    void show_new_round(const Run& run);
    void show_step(const Run& run, const Step_result& result);
    // Full motion, or every end state at once: what the player chose, for whatever moves here.
    void set_motion(GE::Motion chosen) { motion_chosen = chosen; }
    GE::Motion motion() const { return motion_chosen; }
    // The colours of a solved word and of a lost word's answer, from now on (the word is drawn
    // again in them).
    void set_meaning_colors(const Meaning_colors& colors);
    // A hint was taken: the word shows the round's letters again, then as after a step.
    void show_hint(const Run& run, const Step_result& result);
    void show_new_game(const Run& run, bool best_rose);
    void show_attempts(int value, int start_attempts);
    // Moves what moves for the frame about to be drawn; true while a frame is due after it.
    bool animate();
    Solved_wave& get_wave() { return wave; }
    void show_score(int value);
    void show_level(int value);
    void show_best_score(int value);

    const std::shared_ptr<Word>& get_puzzle() const { return puzzle; }
    const std::shared_ptr<Word>& get_answer() const { return answer; }
    const std::shared_ptr<Play_UI>& get_play_ui() const { return overlay; }
    const std::shared_ptr<Game_over_menu>& get_game_over_menu() const { return game_over_menu; }
    // What the word spelled (solved) or the answer (lost) means, under it; empty while playing.
    const Meaning_line& get_meaning() const { return meaning; }

private:
    // Fixed letters in the solved colour with a tick beside them.
    std::unique_ptr<Word> solved_word(const std::string& text) const;
    // The overlay's "menu" button joins the game-over menu's keys; again after either is rebuilt.
    void link_leave_button();
    void show_value(const Value_panel& which, int value);
    // A solved word answers: the wave over its cells, and "New best!" when it passed the best.
    void show_solved_answer(const Run& run, const Step_result& result);
    Choices play_key(const Run& run, const SDL_KeyboardEvent& key);

    GE::Renderer& renderer;
    GE::Window& window;
    Sounds sounds;
    std::shared_ptr<Play_UI> overlay;
    std::shared_ptr<Game_over_menu> game_over_menu;
    GE::Motion motion_chosen = GE::Motion::full;
    // The styles as designed for 800 x 600, and as drawn at the current scale.
    Glyph_style design_word_style;
    Glyph_style design_answer_style;
    float words_scale = 0.0f;
    std::shared_ptr<GE::Font> word_font;
    Glyph_style word_style;
    std::shared_ptr<GE::Font> answer_font;
    Glyph_style answer_style;
    // The letters of the words in play: every one must be drawn by the fonts.
    std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Whether the keys lead on the letter cells: the next word starts focused then.
    bool cells_by_keyboard = false;
    // Whether the puzzle shows a solved word (all fixed letters in the solved colour).
    bool solved_shown = false;
    std::shared_ptr<Word> puzzle;
    std::shared_ptr<Word> answer;
    const Meanings& meanings;
    Meaning_line meaning;
    // The solved word's answer; it never holds up input: a click during it goes on at once.
    Solved_wave wave;
};

}  // namespace Game
