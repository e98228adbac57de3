#pragma once

#include "engine/app/app.hpp"
#include "engine/app/services.hpp"
#include "game/assembly/router.hpp"
#include "game/core/announcer.hpp"
#include "game/core/sounds.hpp"
#include "game/rules/calendar.hpp"
#include "game/rules/random_source.hpp"
#include "game/rules/run.hpp"
#include "game/rules/statistics.hpp"
#include "game/screens/ui_factory.hpp"
#include "game/words/glyph_style.hpp"
#include "game/words/meanings.hpp"
#include "game/words/word.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace GE {
class Label;
class UI;
}  // namespace GE

namespace Game {

class Game_over_menu;
class How_to_play;
class Main_menu;
class Options_menu;
class Play_screen;
class Play_UI;
class Settings_menu;

// The game as an App: the window and its main loop, the run of rounds, the router with the
// screens, the save notice. Input goes to the screen shown; what the player chose goes to the
// router.
class Words_puzzle : public GE::App {
public:
    // Opens the window, gets the screens from the factory (used only here), opens the two fonts,
    // takes the language (the saved one, else the system's), reads its answers and accepted words
    // (English: "dictionary.txt" and "accepted.txt"; another language "<code>/dictionary.txt" and
    // "<code>/accepted.txt", or English with a warning when they cannot be had) and its best
    // score and deals the first word. Each screen is built when first reached (the shown one when
    // composed, the others right after the first frame). Throws GE::GE_runtime_error naming
    // "dictionary.txt" when a word length from 3 to 10 has no answer, "accepted.txt" when it is
    // missing or empty, and the font file when a letter font cannot draw a letter of the
    // language's alphabet. Keeps references into `services`, which outlive it.
    Words_puzzle(const std::string& title, SDL_Color background, const Glyph_style& puzzle_style,
                 const Glyph_style& answer_style, UI_Factory& factory, GE::Services& services,
                 Random_source random = {}, std::shared_ptr<const Clock> clock = nullptr);
    // Saves a best score the last game beat; a failing save is reported on stderr.
    ~Words_puzzle() override;

    void draw() override;
    using GE::App::draw;
    // Composes the children for the current screen before the first frame.
    void start() override;
    // Decodes the sounds, reads the meanings and builds the screens not shown yet once the first
    // frame shows: the player sees the game sooner, and a file that cannot be loaded is still told
    // (or ends the start) at start.
    void after_first_frame() override;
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
    // Who tells the player what the screen shows (the page's live region), whatever the settings
    // say; none by default.
    void set_announcer(std::unique_ptr<Announcer> told);
    // Without an announcer set: speech while the settings say Speak (the settings screen tells
    // when none can be had), none otherwise.
    void follow_speak_setting();
    // The last line told: the screen and its focused control, the cells in play, a result.
    const std::string& get_announcement() const { return announced; }
    // Shows the page on how to play (F1, and the very first start); from the play screen the word
    // is left first, as "menu" leaves it, so "back" finds the main menu with the game paused.
    void open_how_to_play();

    // Routes one click (or, with a name, one button action); false once quit. A save that failed
    // during the click is shown as a line on the screen until a click changes the screen or the
    // game.
    bool handle_click(const std::string& name, float px, float py,
                      Switch_direction direction = Switch_direction::forward);
    // Gives the shown buttons and, while a word is played, its switchers their look for the pointer
    // at (px, py) with a mouse button held or not; true when a look changed, so a frame is due.
    bool point_at(float px, float py, bool held);
    // Re-lays-out every screen after the window size changed, or the palette, or the language
    // (GE::use_language): each screen then shows its captions anew.
    void refresh_screens();
    // Rebuilds the game's children for the current screen and state.
    void compose();

    // Plays in the language from now on, as choosing it on the options screen does: its words,
    // its best scores, statistics and kept game (or a fresh one). False, with a warning and the
    // player told, when its word lists cannot be read; the language in force stays then.
    bool switch_language(const std::string& code);
    // The language the game plays in ("en", "de", "fr", "es").
    const std::string& get_language() const { return language; }
    // Where the other languages' folders of word lists are (the data folder unless a test says).
    void set_words_folder(const std::string& folder) { words_folder = folder; }

    // The statistics as this copy knows them (its own games and what the file held when it last
    // saved).
    const Statistics& get_statistics() const { return statistics; }
    const Clock& get_clock() const { return *clock; }
    Run& get_run() { return *rounds; }
    const Run& get_run() const { return *rounds; }
    Screen screen() const { return router->current(); }
    Router& get_router() { return *router; }
    const std::string& get_word() const { return rounds->round().word(); }
    const std::shared_ptr<Word>& get_puzzle() const;
    const std::shared_ptr<Word>& get_answer() const;
    // Each screen built first when it is not yet.
    const std::shared_ptr<Main_menu>& get_main_menu() const;
    const std::shared_ptr<Game_over_menu>& get_game_over_menu() const;
    const std::shared_ptr<Settings_menu>& get_settings_menu() const;
    // The game's sounds, as the screens play them.
    Sounds get_sounds() const { return sounds; }
    const std::shared_ptr<Play_UI>& get_play_ui() const;
    const std::shared_ptr<Play_screen>& get_play_screen() const;
    const std::shared_ptr<How_to_play>& get_how_to_play() const;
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
    // After a click or a key: the save notice follows, the children are composed for the new
    // screen, and a new input screen starts; false once quit.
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
    void update_save_notice();
    void compose_notice();
    // Tells what the input changed (everything, at the start); what has not changed is not said
    // again.
    void announce(const Moment& before, bool started);
    // Saves a score above the best one of the difficulty as its best.
    void keep_score(Difficulty difficulty, int score);
    // The saved options take effect: the sound, the motion and the colours at once, the
    // difficulty from the next new game.
    void apply_options();
    // Keeps the run's game in the save folder for the next start; forget_run clears it (lost).
    void keep_run();
    void forget_run();
    // The run's game ended: it joins the statistics.
    void count_game();
    // The result of the daily run just ended, or of today's, on the clipboard; the player is told.
    void copy_result();
    // A line on the screen, where a failed save is told, until a click changes the screen.
    void tell(const std::string& line);
    // Reads the language's answers and (unless told otherwise) accepted words, calling `poll` as the
    // reader does; throws GE::GE_runtime_error naming the list that is missing or lacks a length.
    Vocabulary load_vocabulary(const std::string& code, const std::function<void()>& poll,
                               bool with_accepted = true) const;
    // The language's accepted words; throws GE::GE_runtime_error when the list is missing or empty.
    Dictionary load_accepted(const std::string& code, const std::function<void()>& poll) const;
    // Where the language's lists are: "" (the data folder) for English, "<folder>/<code>/" else.
    std::string lists_folder(const std::string& code) const;
    // The accepted words joined to the words in play when they are still to be read.
    void take_accepted();
    // The meanings of "meanings.txt" for English, none for another language; none, with a
    // warning, when the file cannot be read.
    static Meanings load_meanings(const std::string& code);
    // The language's meanings read now when they are still to be read.
    void take_meanings();
    // The bests of the language in force, by difficulty.
    std::array<std::int32_t, difficulty_count> load_bests() const;
    // The kept game of the language in force taken up, paused (the run stays as it is when there
    // is none), and its statistics.
    void take_up_kept_game();
    // The interface text follows the language in force.
    void use_interface_language();

    std::shared_ptr<const Clock> clock;
    Statistics statistics;
    // The language played in, and where the folders of the other languages' lists are.
    std::string language = "en";
    std::string words_folder = ".";
#ifdef __EMSCRIPTEN__
    // The language chosen whose lists the page is fetching; empty while none is awaited.
    std::string awaited_language;
#endif
    Vocabulary words;
    Meanings meanings;
    // The meanings of the language in force are yet to be read.
    bool meanings_due = false;
    // The language whose accepted words are yet to be read; empty once they are.
    std::string accepted_due;
    // The play screen's; the factory gives the other screens theirs.
    Sounds sounds;
    // Made by the factory in this order: main menu, game-over menu, settings menu, overlay.
    std::shared_ptr<Main_menu> main_menu;
    std::shared_ptr<Game_over_menu> game_over_menu;
    std::shared_ptr<Settings_menu> settings_menu;
    std::shared_ptr<Play_UI> play_ui;
    std::shared_ptr<Play_screen> play;
    std::shared_ptr<How_to_play> how_to_play;
    std::shared_ptr<Options_menu> options_menu;
    GE::Settings& settings;
    GE::Save_store& saves;
    GE::Sound_registry& sound_registry;
    std::unique_ptr<Run> rounds;
    std::unique_ptr<Router> router;
    std::shared_ptr<GE::Label> save_notice;
    std::shared_ptr<GE::Label> save_notice_kept;
    // A dark band under the notice, so that it reads over whatever the screen shows there.
    std::shared_ptr<GE::Sprite> notice_backing;
    std::unique_ptr<Announcer> announcer;
    bool announcer_set = false;
    std::string announced;
    // What was last told of the play screen, and the control last told (compared, never used).
    std::string announced_play;
    const GE::Display_object* announced_control = nullptr;
    // The palette the screens are built in, and whether the router is there to lay them out.
    GE::Palette palette = GE::Palette::standard;
    bool built = false;
    // The save folder holds a game (taken up at this start or kept since).
    bool game_on_file = false;
    bool last_click_changed = false;
    // When the last click that changed the screen or the game was released, in SDL ticks.
    Uint32 changed_at = 0;
    // The mouse buttons held now, as SDL's button mask.
    Uint32 held_buttons = 0;
};

}  // namespace Game
