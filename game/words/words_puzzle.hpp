#pragma once

#include "engine/app/app.hpp"
#include "engine/media/font.hpp"
#include "game/screens/ui_factory.hpp"
#include "game/words/dictionary.hpp"
#include "game/words/game_state.hpp"
#include "game/words/glyph_style.hpp"
#include "game/words/word.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace GE {
class Label;
class UI;
}  // namespace GE

namespace Game {

// The four screen classes come declared with the factory that makes them.
struct Value_panel;

// The game: window, main loop and display root (as an App), the rules, the counters and the screens.
class Words_puzzle : public GE::App, public Screens_owner {
public:
    // Opens the window, gets the screens from the factory (used only here), opens the two fonts,
    // reads "dictionary.txt" and the best score, prepares the first word and builds the screens.
    // Throws GE::GE_runtime_error naming "dictionary.txt" when a word length from 3 to 10 has no word,
    // and naming the font file when a letter font cannot draw A to Z.
    Words_puzzle(const std::string& title, SDL_Color background, const Glyph_style& puzzle_style,
                 const Glyph_style& answer_style, UI_Factory& factory, GE::Settings& settings);
    // Saves a best score the last game beat; a failing save is reported on stderr.
    ~Words_puzzle() override;

    void draw() override;
    using GE::App::draw;
    // Composes the children for the current screen before the first frame.
    void start() override;
    // A mouse-button release, any button, is a click at the pointer's current position; the right
    // button steps a switcher backward. Every pointer event (motion, press, release) then updates
    // the looks under the pointer; a pointer leaving the window clears them. Keys and window size
    // changes are handled too.
    bool handle_event(const SDL_Event& event) override;
    // One key press on the current screen: focus, activation, steps, Escape, F11, Ctrl+Q.
    bool handle_key(const SDL_KeyboardEvent& key);
    // Takes a new window size into the window record (and the settings, when windowed) and
    // re-lays-out every screen once; the same size again does nothing.
    void on_window_resized(int new_width, int new_height);
    // Full screen on or off at once, saved as applying the settings does.
    void toggle_fullscreen();

    // Routes one click (or, with a name, one button action) and applies the rules; false once quit.
    // A save that failed during the click is shown as a line on the screen until a click changes
    // the screen or the game.
    bool handle_click(const std::string& name, float px, float py,
                      Switch_direction direction = Switch_direction::forward);
    // Gives the shown buttons and, while a word is played, its switchers their look for the pointer
    // at (px, py) with a mouse button held or not; true when a look changed, so a frame is due.
    bool point_at(float px, float py, bool held);
    // After a switch: solved, or one attempt fewer, or lost when none is left.
    void check_word();
    // A fresh puzzle for the current level, with its full attempts.
    void next_word();
    // Re-lays-out the overlay, the two menus and the word after the window size changed.
    void refresh_screens() override;
    // Rebuilds the game's children for the current screen and state.
    void compose();

    void show_attempts(int value);
    void show_score(int value);
    void show_level(int value);
    void show_best_score(int value);

    Screen screen = Screen::main_menu;
    Game_state state = Game_state::not_started;
    int attempts = 0;
    // The attempts the current word started with.
    int start_attempts = 0;
    int score = 0;
    int level = 1;
    std::int32_t best_score = 0;

    const std::shared_ptr<Word>& get_puzzle() const { return puzzle; }
    const std::shared_ptr<Word>& get_answer() const { return answer; }
    const std::string& get_word() const { return word; }
    const std::shared_ptr<Main_menu>& get_main_menu() const { return main_menu; }
    const std::shared_ptr<Game_over_menu>& get_game_over_menu() const { return game_over_menu; }
    const std::shared_ptr<Settings_menu>& get_settings_menu() const { return settings_menu; }
    const std::shared_ptr<Play_UI>& get_play_ui() const { return play_ui; }
    // The line that tells the player a save (or a full-screen switch) failed; null while there is
    // nothing to tell. A failed save has a second line saying what is kept.
    const std::shared_ptr<GE::Label>& get_save_notice() const { return save_notice; }
    const std::shared_ptr<GE::Label>& get_save_notice_kept() const { return save_notice_kept; }

private:
    // What a click may change that makes the rest of a double click go astray.
    struct Moment {
        Screen screen;
        Game_state state;
        int width;
        int height;
        // The screen that takes the input: a new one starts with fresh looks.
        const GE::UI* input;
        bool operator==(const Moment&) const = default;
    };
    Moment moment() const;
    // After a click or a key: a requested new game starts, the save notice follows, the children
    // are composed for the new screen, and a new input screen starts; false once quit.
    bool settle_input(const Moment& before, bool by_key);
    // The menu shown over a lost word, else the screen shown: the one the keys act on.
    GE::UI& input_screen() const;
    // A new input screen: no looks left from the one before, no frame but the hover's under the
    // pointer; after a key, the frame on its first button (or letter cell) instead.
    void start_screen(bool by_key);
    // The pointer leads: the keyboard focus frames hide, the focus stays for the next key.
    void hide_keyboard_frames();
    // The rest of a double click whose first click changed the screen or the game lands on what
    // the player never aimed at; a click after the double-click time counts again.
    bool is_rest_of_double_click(const SDL_MouseButtonEvent& button) const;
    // Deals a puzzle for the current level whose starting letters spell no listed word.
    void deal_puzzle();
    bool starts_solved() const;
    // The overlay's "menu" button joins the game-over menu's keys; again after either is rebuilt.
    void link_leave_button();
    void update_save_notice();
    void screen_step(const std::string& name, float px, float py, Switch_direction direction);
    void overlay_step(const std::string& name, float px, float py);
    void start_new_game();
    // A score above the best becomes the best and is saved; true when it did.
    bool keep_best_score();
    void show_value(const Value_panel& which, int value);
    void play_key(const SDL_KeyboardEvent& key);
    // The letter styles and fonts for the window's interface scale; the word keeps its state.
    void rescale_words();
    const Word_list& words_for_level() const;

    Dictionary dictionary;
    std::shared_ptr<Main_menu> main_menu;
    std::shared_ptr<Game_over_menu> game_over_menu;
    std::shared_ptr<Settings_menu> settings_menu;
    std::shared_ptr<Play_UI> play_ui;
    std::string word;
    GE::Settings& settings;
    // The styles as designed for 800 x 600, and as drawn at the current scale.
    Glyph_style design_word_style;
    Glyph_style design_answer_style;
    float words_scale = 0.0f;
    std::shared_ptr<GE::Font> word_font;
    Glyph_style word_style;
    std::shared_ptr<GE::Font> answer_font;
    Glyph_style answer_style;
    // Whether the keys lead on the letter cells: the next word starts focused then.
    bool cells_by_keyboard = false;
    std::shared_ptr<Word> puzzle;
    std::shared_ptr<Word> answer;
    std::shared_ptr<GE::Label> save_notice;
    std::shared_ptr<GE::Label> save_notice_kept;
    bool last_click_changed = false;
    // When the last click that changed the screen or the game was released, in SDL ticks.
    Uint32 changed_at = 0;
    // The mouse buttons held now, as SDL's button mask.
    Uint32 held_buttons = 0;
};

// The solving rule: the cells spell the hidden word, or any word of the same length in the word
// list, in any mix of case.
bool spells_a_word(const std::string& shown, const std::string& hidden, const Dictionary& dictionary);

// Throws GE::GE_runtime_error naming the file and the lengths from 3 to 10 that have no word.
void require_every_length(const Dictionary& dictionary, const std::string& file_name);

}  // namespace Game
