#pragma once

#include "engine/app/services.hpp"
#include "game/screens/menus.hpp"
#include "game/screens/play_ui.hpp"
#include "game/screens/settings_menu.hpp"
#include "game/screens/ui_factory.hpp"
#include "game/screens/umbrane_screens.hpp"
#include "game/rules/game_state.hpp"
#include "game/rules/random_source.hpp"
#include "game/words/glyph_style.hpp"
#include "game/assembly/words_puzzle.hpp"
#include "engine/widgets/stack_panel.hpp"
#include "tests/support/media_environment.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// Readable enum values in failure messages.
void PrintTo(Screen screen, std::ostream* out);
void PrintTo(Game_state state, std::ostream* out);

}  // namespace Game

namespace screens_test {

// The App's window record and SDL's window agree on the size, and on full screen or not.
void expect_window(const GE::App& app, int w, int h, bool fullscreen);

// What the recording screens saw, in order: "make <screen>", "refresh <screen>" and, for every
// value written into a panel of the overlay, "<label id>=<text>".
using Log = std::vector<std::string>;

// A stack panel that logs every value label added to it, so the order of display writes across
// the four panels of the overlay is visible.
class Recording_panel : public GE::Stack_panel {
public:
    Recording_panel(const GE::Stack_panel& original, Log& log);
    void add_child(const std::shared_ptr<GE::Display_object>& child) override;

private:
    Log& log;
};

// The game's overlay with its value panels replaced by recording ones (children and placement
// kept), logging its refreshes.
class Recording_play_ui : public Game::Play_UI_umbrane {
public:
    Recording_play_ui(GE::Renderer* renderer, GE::Window* window, Game::Sounds sounds, Log& log);
    void init() override;
    void refresh() override;

private:
    Log& log;
};

class Recording_main_menu : public Game::Main_menu_umbrane {
public:
    // Loads layout_file instead of the game's own main menu layout when it is not empty.
    Recording_main_menu(GE::Renderer* renderer, GE::Window* window, Game::Sounds sounds, Log& log,
                        const std::string& layout_file);
    void refresh() override;

private:
    Log& log;
};

class Recording_game_over_menu : public Game::Game_over_menu_umbrane {
public:
    Recording_game_over_menu(GE::Renderer* renderer, GE::Window* window, Game::Sounds sounds, Log& log);
    void refresh() override;

private:
    Log& log;
};

// The themed screens (same layouts, the real themed settings menu), recording what happens to them.
class Recording_factory : public Game::UI_Factory {
public:
    // main_menu_layout, when not empty, replaces the game's own main menu layout.
    Recording_factory(Log& log, Game::Sounds sounds, const std::string& main_menu_layout);
    std::unique_ptr<Game::Play_UI> make_play_ui(GE::Renderer& renderer, GE::Window& window) override;
    std::unique_ptr<Game::Main_menu> make_main_menu(GE::Renderer& renderer, GE::Window& window) override;
    std::unique_ptr<Game::Settings_menu> make_settings_menu(GE::Display& display, GE::Settings& settings,
                                                            GE::Save_store& saves) override;
    std::unique_ptr<Game::Game_over_menu> make_game_over_menu(GE::Renderer& renderer, GE::Window& window) override;

private:
    Log& log;
    Game::Sounds sounds;
    std::string main_menu_layout;
};

// A settings menu that lets a test choose the listed modes, and counts the applies a test reports.
class Test_settings_menu : public Game::Settings_menu {
public:
    Test_settings_menu(GE::Display& display, GE::Settings& settings, GE::Save_store& saves, Game::Sounds sounds,
                       const std::string& layout_file = "settings_menu.xml");
    // Replaces the entries (the list's items are the same labels) and preselects again, as init does.
    void set_entries(const std::vector<std::string>& texts);

    int applied = 0;
};

// A copy of the run folder whose answers and accepted words are the given fixture (neither when
// the name is empty);
// it is the current directory while the object lives.
class Run_folder {
public:
    explicit Run_folder(const std::string& word_list_fixture);
    ~Run_folder();
    Run_folder(const Run_folder&) = delete;
    Run_folder& operator=(const Run_folder&) = delete;

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

// The game's save folder inside this process's profile.
std::filesystem::path save_folder();
void write_save_file(const std::string& name, const std::string& contents);
// The whole file, or nothing when it does not exist.
std::optional<std::string> read_save_file(const std::string& name);
// The size and the flag of "settings.data" (its first two lines, with the line break between
// them as written); nullopt without the file.
std::optional<std::string> saved_size_and_flag();
// Removes everything the game may have saved, so each test starts without saves.
void forget_saves();
// Removes the game a run kept for the next start, so the next start begins anew.
void forget_kept_game();

// The centre of an object's absolute rectangle.
SDL_FPoint centre_of(const GE::Display_object& object);
// The first object with the id in a depth-first walk of the container's descendants.
std::shared_ptr<GE::Display_object> find_descendant(const GE::Display_object_container& root, const std::string& id);
// The pixels of a rectangle of the back buffer, row by row (read before presenting).
std::vector<SDL_Color> read_region(SDL_Renderer* renderer, const SDL_Rect& rect);
// The pixel with the largest r + g + b in a rectangle of the back buffer.
SDL_Color brightest_pixel(SDL_Renderer* renderer, const SDL_Rect& rect);

// Moves the pointer as SDL would and hands the game one event of the type (a motion, or a press
// or release of the button there).
void send(Game::Words_puzzle& game, Uint32 type, SDL_FPoint at, Uint8 button = SDL_BUTTON_LEFT);
// Every button among the container's descendants that shows a pointer look, by id.
std::vector<std::string> lit_buttons(const GE::Display_object_container& root);

// The window sizes the looks are checked at: the design size and a large screen.
inline constexpr SDL_Point looked_at_sizes[] = {{800, 600}, {1920, 1080}};

// One thing the player does in a game: a click on the button with this id among the shown screens,
// or "switch" / "switch last" (a click on the first / last switcher), "solve", "lose" or
// "elsewhere" (a click that hits nothing), `times` times.
struct Step {
    std::string action;
    int times = 1;
};

// A source that gives 0 every time.
Game::Random_source fixed_random();

// A whole game built with the recording factory, the real layouts and the random source fixed
// to 0: each switcher shows 'A' first and its right letter after one click (the fixture words
// have no A where a switcher sits).
class Game_test : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Plays with the given word list fixture instead of the real one (call before start_game).
    void use_word_list(const std::string& fixture_name);
    // The game with the assembly's letter styles, or with another puzzle style, composed as run
    // composes it before its loop.
    void start_game();
    void start_game(const Game::Glyph_style& puzzle);
    // The game in a window of that size, laid out for it as after a player's resize.
    void start_game_at(SDL_Point size);
    // Empties the texture cache while the renderer still exists, then destroys the game.
    void end_game();

    bool click_at(float px, float py);
    bool click_switcher(std::size_t index);
    bool click_last_switcher();
    bool click_on(const std::string& id);
    // Clicks every switcher until it shows its right letter; the word ends completed.
    void solve();
    // Clicks the first switcher until the attempts are gone; the word ends lost.
    void lose();
    bool perform(const Step& step);
    bool perform(const std::vector<Step>& steps);

    std::shared_ptr<GE::Display_object> find_shown(const std::string& id) const;
    // The text of the value label of a panel of the overlay.
    std::string shown_value(const std::string& panel, const std::string& label) const;
    // Draws the tree into the back buffer without presenting it.
    void draw_without_present();

    Log log;
    // Another main menu layout for the next start_game; empty for the game's own.
    std::string main_menu_layout;
    // What the entry would make for the run; outlives the game.
    GE::Services services;
    std::shared_ptr<Game::Words_puzzle> game;
    // The clock the next start_game gives the game; the system's when null.
    std::shared_ptr<const Game::Clock> clock;

private:
    std::unique_ptr<Run_folder> folder;
};

}  // namespace screens_test
