// The keys on every screen, the window's size changes and the interface scale, driven by events
// pushed into SDL's queue as the window system would deliver them.
#include "engine/media/resource_cache.hpp"
#include "engine/video/window.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "engine/widgets/highlight.hpp"
#include "game/assembly/make_game.hpp"
#include "game/core/announcer.hpp"
#include "tests/screens/screens_support.hpp"
#include "tests/support/playing_sounds.hpp"
#include "tests/support/portable.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;

struct Key {
    SDL_Keycode code;
    Uint16 mod = KMOD_NONE;
    bool repeat = false;
};

constexpr Key tab{SDLK_TAB};
constexpr Key shift_tab{SDLK_TAB, KMOD_LSHIFT};
constexpr Key enter{SDLK_RETURN};
constexpr Key space{SDLK_SPACE};
constexpr Key escape{SDLK_ESCAPE};
constexpr Key up{SDLK_UP};
constexpr Key down{SDLK_DOWN};
constexpr Key right{SDLK_RIGHT};
constexpr Key left{SDLK_LEFT};

class Keyboard_test : public Game_test {
public:
    // Pushes the event into SDL's queue and hands the game whatever the queue holds, as the loop does.
    bool deliver(SDL_Event event)
    {
        EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        bool running = true;
        SDL_Event pending;
        while (SDL_PollEvent(&pending))
            if (pending.type != SDL_QUIT)
                running = game->handle_event(pending) && running;
        return running;
    }
    bool press(Key key)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = key.repeat ? 1 : 0;
        event.key.keysym.sym = key.code;
        event.key.keysym.mod = key.mod;
        return deliver(event);
    }
    bool press(const std::vector<Key>& keys)
    {
        bool running = true;
        for (const Key& key : keys)
            running = press(key) && running;
        return running;
    }
    void resize(int width, int height)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        event.window.data1 = width;
        event.window.data2 = height;
        deliver(event);
    }
    int attempts_spent() const { return 20 - game->get_run().round().attempts(); }
};

TEST_F(Keyboard_test, each_binding_does_what_its_mouse_counterpart_does)
{
    struct Case {
        const char* name;
        std::vector<std::string> clicks;  // where the mouse takes the game first
        std::vector<Key> keys;
        Screen screen;
        Game_state state;
        int attempts_spent;
    };
    const Case cases[] = {
        {"Enter before any focus presses the first button", {}, {enter}, Screen::play, Game_state::playing, 0},
        {"Space too", {}, {space}, Screen::play, Game_state::playing, 0},
        {"Tab focuses Play, Enter plays", {}, {tab, enter}, Screen::play, Game_state::playing, 0},
        {"Space activates too", {}, {tab, space}, Screen::play, Game_state::playing, 0},
        {"Down twice reaches Settings", {}, {tab, down, enter}, Screen::settings, Game_state::not_started, 0},
        {"Shift+Tab wraps to the row's How to play", {}, {tab, shift_tab, enter}, Screen::how_to_play,
         Game_state::not_started, 0},
        {"and on past Statistics and Daily to Exit", {}, {tab, shift_tab, shift_tab, shift_tab, shift_tab, enter},
         Screen::main_menu, Game_state::quit, 0},
        {"Escape on the main menu does nothing", {}, {escape}, Screen::main_menu, Game_state::not_started, 0},
        {"Escape in settings goes back", {"settings"}, {escape}, Screen::main_menu, Game_state::not_started, 0},
        {"Escape in play is Menu", {"play"}, {escape}, Screen::main_menu, Game_state::paused, 0},
        {"the first arrow only focuses", {"play"}, {up}, Screen::play, Game_state::playing, 0},
        {"Up steps the focused cell", {"play"}, {right, up}, Screen::play, Game_state::playing, 1},
        {"Space and Down step too", {"play"}, {right, space, down}, Screen::play, Game_state::playing, 2},
        {"a held key steps once", {"play"}, {right, up, Key{SDLK_UP, KMOD_NONE, true}}, Screen::play,
         Game_state::playing, 1},
        {"Ctrl+Q quits from play", {"play"}, {Key{SDLK_q, KMOD_LCTRL}}, Screen::play, Game_state::quit, 0},
        {"Q alone does nothing", {"play"}, {Key{SDLK_q}}, Screen::play, Game_state::playing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_game();
        for (const auto& id : c.clicks)
            click_on(id);
        const bool running = press(c.keys);
        EXPECT_EQ(game->screen(), c.screen);
        EXPECT_EQ(game->get_run().state(), c.state);
        EXPECT_EQ(running, c.state != Game_state::quit);
        if (game->screen() == Screen::play && c.state != Game_state::quit) {
            EXPECT_EQ(attempts_spent(), c.attempts_spent);
        }
        end_game();
        screens_test::forget_kept_game();
    }
}

TEST_F(Keyboard_test, the_keys_solve_a_word_and_escape_leaves_a_lost_one)
{
    use_word_list("screens/one_per_length.txt");
    start_game();
    click_on("play");
    // Each switcher shows A first and its right letter one step on; Right moves to the next one.
    press({right, up});
    for (std::size_t i = 1; i < game->get_puzzle()->get_switchers().size(); ++i)
        press({right, up});
    ASSERT_EQ(game->get_run().state(), Game_state::completed);
    EXPECT_EQ(game->get_run().score(), 1);
    press(enter);
    EXPECT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(game->get_puzzle()->focused_switcher(), 0) << "a keyboard player finds the next word focused";

    while (game->get_run().state() == Game_state::playing)
        press(Key{SDLK_DOWN});
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    press(escape);
    EXPECT_EQ(game->screen(), Screen::main_menu);
    // A screen reached with a key starts with its first button focused.
    press(enter);
    EXPECT_EQ(game->screen(), Screen::play);
    EXPECT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(game->get_run().score(), 0) << "Play after a lost game starts a new one";
}

TEST_F(Keyboard_test, settings_keys_open_the_list_choose_toggle_and_apply)
{
    start_game();
    click_on("settings");
    const auto menu = game->get_settings_menu();
    const auto list = menu->get_resolution_list();
    const int first = list->selected;
    press({tab, enter});
    EXPECT_TRUE(list->is_opened());
    press({up, up, up});
    EXPECT_EQ(list->selected, 0) << "Up stops at the first entry";
    press(escape);
    EXPECT_FALSE(list->is_opened()) << "Escape closes the open list first";
    EXPECT_EQ(game->screen(), Screen::settings);
    list->selected = first;

    press({tab, space});
    EXPECT_TRUE(menu->get_fullscreen_checkbox()->checked());
    EXPECT_FALSE(services.settings.fullscreen) << "nothing applies before Apply";
    // Past Speak (where the build can speak) and Back to Apply.
    press(Game::speech_built_in() ? std::vector<Key>{tab, tab, tab, enter} : std::vector<Key>{tab, tab, enter});
    EXPECT_TRUE(services.settings.fullscreen);
    EXPECT_TRUE(screens_test::read_save_file("settings.data").has_value());
}

TEST_F(Keyboard_test, f11_and_alt_enter_toggle_full_screen_at_once_and_save_it)
{
    start_game();
    press(Key{SDLK_F11});
    EXPECT_TRUE(services.settings.fullscreen);
    EXPECT_NE(SDL_GetWindowFlags(game->window.handle) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(screens_test::saved_size_and_flag(), test::with_native_newlines("800x600\n1"));
    EXPECT_TRUE(game->get_settings_menu()->get_fullscreen_checkbox()->checked()) << "settings show what is in force";
    press(Key{SDLK_RETURN, KMOD_LALT});
    EXPECT_FALSE(services.settings.fullscreen);
    EXPECT_EQ(SDL_GetWindowFlags(game->window.handle) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(screens_test::saved_size_and_flag(), test::with_native_newlines("800x600\n0"));
}

int refuse_full_screen(SDL_Window*, Uint32) { return SDL_SetError("the display refuses the mode"); }

// One policy for every mode change the system refuses: a warning, the mode that works kept (in
// the settings too), a line for the player; the game goes on.
TEST_F(Keyboard_test, a_refused_full_screen_keeps_the_window_and_tells_the_player)
{
    struct Way {
        const char* name;
        std::function<void(Keyboard_test&)> ask;
    };
    const Way ways[] = {
        {"F11", [](Keyboard_test& t) { t.press(Key{SDLK_F11}); }},
        {"Apply with full screen ticked",
         [](Keyboard_test& t) {
             t.click_on("settings");
             t.game->get_settings_menu()->get_fullscreen_checkbox()->set_checked(true);
             t.click_on("apply");
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        start_game();
        game->display.system().switch_fullscreen = refuse_full_screen;
        ::testing::internal::CaptureStderr();
        ASSERT_NO_THROW(way.ask(*this));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "warning: could not switch to full screen (the display refuses the mode); staying in a window\n");
        EXPECT_FALSE(services.settings.fullscreen);
        EXPECT_EQ(SDL_GetWindowFlags(game->window.handle) & SDL_WINDOW_FULLSCREEN, 0u);
        EXPECT_FALSE(game->get_settings_menu()->get_fullscreen_checkbox()->checked()) << "the settings show what works";
        const auto notice = game->get_save_notice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->get_text(),
                  "Full screen is not available (the display refuses the mode); the game stays in a window");
        EXPECT_TRUE(find_shown("save_notice")) << "the line is on the screen";
        // F11 saves nothing it could not do; Apply saves what works.
        EXPECT_EQ(screens_test::saved_size_and_flag(),
                  std::string(way.name) == "F11" ? std::nullopt
                                                 : std::optional<std::string>(test::with_native_newlines("800x600\n0")));
        EXPECT_TRUE(click_on(game->screen() == Screen::settings ? "back" : "settings")) << "the game goes on";
        end_game();
        screens_test::forget_saves();
    }
}

// Full screen may give the window another size than the windowed one the settings keep: the
// settings screen shows the size in force.
TEST_F(Keyboard_test, after_f11_the_settings_show_the_size_in_force)
{
    start_game();
    press(Key{SDLK_F11});
    ASSERT_TRUE(services.settings.fullscreen);
    // Linux's dummy display has one mode, 1024 x 768, so full screen is that size there; the
    // size in force is what SDL gave the window.
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(game->window.handle, &w, &h);
    EXPECT_EQ(game->window.width, w);
    EXPECT_EQ(game->window.height, h);
    EXPECT_EQ(services.settings.resolution->text, "800x600") << "the windowed size is kept for later";
    click_on("settings");
    const auto menu = game->get_settings_menu();
    const auto& entries = menu->get_entries();
    const int selected = menu->get_resolution_list()->selected;
    ASSERT_GE(selected, 0);
    EXPECT_EQ(entries[static_cast<std::size_t>(selected)]->get_text(), Game::size_entry(w, h));
    EXPECT_TRUE(menu->get_fullscreen_checkbox()->checked());
    press(Key{SDLK_F11});
    EXPECT_EQ(entries.size(), menu->get_entries().size());
    EXPECT_EQ(menu->get_entries()[static_cast<std::size_t>(menu->get_resolution_list()->selected)]->get_text(),
              "800 x 600")
        << "windowed again, the windowed size";
}

TEST_F(Keyboard_test, the_focus_frame_shows_only_after_a_key)
{
    start_game();
    const auto play = screens_test::find_descendant(*game, "play");
    ASSERT_TRUE(play);
    const SDL_FRect r = play->absolute_rect();
    // The frame is the pointer looks' light ring: its top line runs 3 pixels above the button.
    const SDL_Rect frame_line{static_cast<int>(r.x) + 10, static_cast<int>(r.y) - 3, 40, 1};
    auto frame_pixels = [&] {
        draw_without_present();
        int lit = 0;
        for (const SDL_Color c : screens_test::read_region(game->renderer.handle, frame_line))
            lit += c.r > 200 && c.g > 190 && c.b > 170;
        return lit;
    };
    EXPECT_EQ(frame_pixels(), 0) << "a mouse player sees no frame";
    press(tab);
    EXPECT_EQ(frame_pixels(), frame_line.w);
    press(tab);
    EXPECT_EQ(frame_pixels(), 0) << "the frame moved on to Settings";

    click_on("settings");
    click_on("back");
    click_on("play");
    press(right);
    draw_without_present();  // lays the cells out and draws the frame
    const SDL_FRect cell = game->get_puzzle()->get_switchers()[0]->placed_box();
    const SDL_Rect cell_line{static_cast<int>(cell.x) + 5, static_cast<int>(cell.y) - 3, 20, 1};
    int lit = 0;
    for (const SDL_Color c : screens_test::read_region(game->renderer.handle, cell_line))
        lit += c.r > 200 && c.g > 190 && c.b > 170;
    EXPECT_EQ(lit, cell_line.w) << "the focused letter cell is framed";
}

TEST_F(Keyboard_test, a_new_window_size_lays_every_screen_out_once_and_is_kept_at_exit)
{
    start_game();
    click_on("play");
    log.clear();
    resize(1920, 1080);
    resize(1920, 1080);  // the same size again, as window systems repeat it
    EXPECT_EQ(game->window.width, 1920);
    EXPECT_EQ(game->window.height, 1080);
    EXPECT_EQ(services.settings.resolution->text, "1920x1080");
    std::vector<std::string> refreshes;
    for (const auto& entry : log)
        if (entry.rfind("refresh ", 0) == 0)
            refreshes.push_back(entry);
    EXPECT_EQ(refreshes, (std::vector<std::string>{"refresh play_ui", "refresh main_menu", "refresh game_over_menu"}));
    EXPECT_EQ(shown_value("attempts_panel", "attempts"), "20") << "the numbers survive the new layout";

    // Everything grows by 1.8: the letter cells and the overlay's button.
    EXPECT_FLOAT_EQ(game->get_puzzle()->get_switchers()[0]->placed_box().w, 79.0f);
    const auto menu = screens_test::find_descendant(*game, "menu");
    ASSERT_TRUE(menu);
    EXPECT_FLOAT_EQ(menu->width, 270.0f);
    const auto main_play = screens_test::find_descendant(*game->get_main_menu(), "play");
    EXPECT_FLOAT_EQ(main_play->width, 432.0f);
    EXPECT_FLOAT_EQ(main_play->height, 101.0f);

    end_game();
    EXPECT_EQ(screens_test::saved_size_and_flag(), test::with_native_newlines("1920x1080\n0"));
}

TEST_F(Keyboard_test, the_size_given_by_hand_is_kept_at_exit_after_full_screen_went_on_and_off)
{
    start_game();
    resize(1280, 720);
    press(Key{SDLK_F11});  // saves 1280x720 in full screen
    press(Key{SDLK_F11});  // and windowed again
    ASSERT_FALSE(services.settings.fullscreen);
    ASSERT_EQ(screens_test::saved_size_and_flag(), test::with_native_newlines("1280x720\n0"));
    // Back to the size the game started with, which differs from what F11 saved since. Through
    // another size first: where leaving full screen gave the window its first size back, a
    // resize to that size alone would be no change.
    resize(1024, 700);
    resize(800, 600);
    ASSERT_EQ(services.settings.resolution->text, "800x600");
    end_game();
    EXPECT_EQ(screens_test::saved_size_and_flag(), test::with_native_newlines("800x600\n0"));
}

TEST_F(Keyboard_test, a_switched_letter_keeps_its_place_through_a_new_scale)
{
    start_game();
    click_on("play");
    click_switcher(0);
    // The click focused the first cell; the keys go on from there.
    press(right);
    const std::string before = game->get_puzzle()->text();
    resize(1280, 720);
    EXPECT_EQ(game->get_puzzle()->text(), before);
    EXPECT_EQ(game->get_puzzle()->focused_switcher(), 1);
    EXPECT_EQ(attempts_spent(), 1);
    press(up);
    EXPECT_EQ(attempts_spent(), 2) << "the restyled word still plays";
}

using screens_test::lit_buttons;
using screens_test::send;

// A click as the pointer makes it: a press and a release at the point.
void click_with_pointer(Game::Words_puzzle& game, SDL_FPoint at)
{
    send(game, SDL_MOUSEBUTTONDOWN, at);
    send(game, SDL_MOUSEBUTTONUP, at);
}

SDL_FPoint centre_of_shown(const Game_test& t, const char* id)
{
    const auto widget = t.find_shown(id);
    if (!widget) {
        ADD_FAILURE() << id << " is not shown";
        return SDL_FPoint{0.0f, 0.0f};
    }
    return screens_test::centre_of(*widget);
}

TEST_F(Keyboard_test, a_new_screen_keeps_no_look_from_the_last_one)
{
    const SDL_FPoint nowhere{10.0f, 300.0f};
    start_game();
    // Play is pressed, the pointer moves away on the play screen, Escape goes back.
    click_with_pointer(*game, centre_of_shown(*this, "play"));
    ASSERT_EQ(game->screen(), Screen::play);
    send(*game, SDL_MOUSEMOTION, nowhere);
    press(escape);
    ASSERT_EQ(game->screen(), Screen::main_menu);
    EXPECT_EQ(lit_buttons(*game->get_main_menu()), std::vector<std::string>{}) << "Continue is not drawn pressed";

    // Back from the settings: only the button under the pointer now is lit, and only hovered.
    click_with_pointer(*game, centre_of_shown(*this, "settings"));
    ASSERT_EQ(game->screen(), Screen::settings);
    const SDL_FPoint back = centre_of_shown(*this, "back");
    send(*game, SDL_MOUSEMOTION, back);
    click_with_pointer(*game, back);
    ASSERT_EQ(game->screen(), Screen::main_menu);
    std::vector<std::string> under_pointer;
    for (const auto& child :
         std::dynamic_pointer_cast<GE::Display_object_container>(game->get_main_menu()->get_child("buttons_panel"))
             ->get_children())
        if (child->hit_test(back.x, back.y))
            under_pointer.push_back(child->id);
    EXPECT_EQ(lit_buttons(*game->get_main_menu()), under_pointer);
    for (const std::string& id : under_pointer)
        EXPECT_EQ(std::dynamic_pointer_cast<GE::Button>(find_shown(id))->highlight, GE::Highlight::hover) << id;
    EXPECT_EQ(lit_buttons(*game->get_settings_menu()), std::vector<std::string>{}) << "nothing left lit behind";
}

TEST_F(Keyboard_test, one_focus_frame_at_a_time)
{
    start_game();
    click_with_pointer(*game, centre_of_shown(*this, "play"));
    EXPECT_FALSE(game->get_puzzle()->focus_frame_shown()) << "a screen reached by a click starts without a frame";
    press(right);
    EXPECT_TRUE(game->get_puzzle()->focus_frame_shown());
    // The pointer lights Menu: its look is now the one frame.
    send(*game, SDL_MOUSEMOTION, centre_of_shown(*this, "menu"));
    EXPECT_EQ(lit_buttons(*game->get_play_ui()), std::vector<std::string>{"menu"});
    EXPECT_FALSE(game->get_puzzle()->focus_frame_shown());
    // A key takes the frame back to the keyboard focus, and acts there.
    press(space);
    EXPECT_EQ(lit_buttons(*game->get_play_ui()), std::vector<std::string>{});
    EXPECT_TRUE(game->get_puzzle()->focus_frame_shown());
    EXPECT_EQ(game->screen(), Screen::play);
    EXPECT_EQ(attempts_spent(), 1);

    // In the settings a click moves the keyboard focus to what it pressed.
    press(escape);
    EXPECT_TRUE(game->get_main_menu()->focus.frame_shown()) << "a screen reached by a key starts framed";
    EXPECT_EQ(game->get_main_menu()->focus.focused()->id, "play");
    click_on("settings");
    const auto& focus = game->get_settings_menu()->focus;
    EXPECT_EQ(focus.focused(), nullptr);
    // Ticked and unticked again, so that Apply keeps the window as it is.
    for (int i = 0; i < 2; ++i)
        click_with_pointer(*game, screens_test::centre_of(*game->get_settings_menu()->get_fullscreen_checkbox()));
    ASSERT_TRUE(focus.focused());
    EXPECT_EQ(focus.focused()->id, "fullscreen_checkbox");
    EXPECT_FALSE(focus.frame_shown());
    press(tab);
    EXPECT_EQ(focus.focused()->id, Game::speech_built_in() ? "speak_checkbox" : "back");
    EXPECT_TRUE(focus.frame_shown());
    // Apply with the mouse: the frame does not stay on Back.
    const SDL_FPoint apply = centre_of_shown(*this, "apply");
    send(*game, SDL_MOUSEMOTION, apply);
    EXPECT_FALSE(game->get_settings_menu()->focus.frame_shown());
    click_with_pointer(*game, apply);
    const auto& rebuilt = game->get_settings_menu()->focus;
    ASSERT_TRUE(rebuilt.focused());
    EXPECT_EQ(rebuilt.focused()->id, "apply");
    EXPECT_FALSE(rebuilt.frame_shown());
    EXPECT_EQ(lit_buttons(*game->get_settings_menu()), std::vector<std::string>{"apply"});
}

TEST_F(Keyboard_test, tab_on_the_game_over_menu_reaches_menu_too)
{
    use_word_list("screens/one_per_length.txt");
    start_game();
    click_on("play");
    lose();
    // The lost word was lost with a click: the menu starts without a frame.
    EXPECT_FALSE(game->get_game_over_menu()->focus.frame_shown());
    resize(1024, 768);  // the overlay is rebuilt: its new Menu button is the one reached
    press({tab, tab, tab, tab});
    const auto focused = game->get_game_over_menu()->focus.focused();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused, find_shown("menu"));
    press(enter);
    EXPECT_EQ(game->screen(), Screen::main_menu);
    EXPECT_EQ(game->get_run().state(), Game_state::game_over);
    // Reached with a key, the main menu starts on its first button: one step back wraps to the
    // last, the row's How to play.
    press(shift_tab);
    ASSERT_TRUE(game->get_main_menu()->focus.focused());
    EXPECT_EQ(game->get_main_menu()->focus.focused()->id, "how_to_play");
}

TEST(Interface_scale, follows_the_smaller_ratio_and_never_shrinks_the_design)
{
    struct Case {
        int width;
        int height;
        float scale;
    };
    for (const Case c : {Case{800, 600, 1.0f}, Case{640, 480, 1.0f}, Case{1280, 720, 1.2f}, Case{1920, 1080, 1.8f},
                         Case{2560, 1440, 2.4f}, Case{1920, 600, 1.0f}, Case{1024, 1200, 1.28f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(GE::ui_scale(c.width, c.height), c.scale);
    }
    struct Length {
        float design;
        float scale;
        float result;
    };
    for (const Length l : {Length{12.5f, 1.0f, 12.5f}, Length{35.0f, 1.8f, 63.0f}, Length{45.0f, 1.8f, 81.0f},
                           Length{56.0f, 1.8f, 101.0f}, Length{40.0f, 1.2f, 48.0f}}) {
        SCOPED_TRACE(l.design);
        EXPECT_FLOAT_EQ(GE::scaled(l.design, l.scale), l.result);
    }
    const Game::Glyph_style big = Game::scaled_style(Game::puzzle_style(), 2.4f);
    EXPECT_FLOAT_EQ(big.switcher_box.w, 106.0f);
    EXPECT_FLOAT_EQ(big.switcher_box.h, 115.0f);
    EXPECT_EQ(big.spacing, 24);
    EXPECT_EQ(big.font_size, 96);
}

}  // namespace

namespace {

// A key that steps a cell sounds like a click on it; moving the focus is silent.
TEST_F(Keyboard_test, a_keyboard_step_plays_the_switch_sound_and_a_focus_move_plays_nothing)
{
    use_word_list("screens/one_per_length.txt");
    start_game();
    press(enter);  // "play", framed by the first key
    ASSERT_EQ(game->screen(), Screen::play);
    const test::Paused_audio paused;
    Mix_HaltChannel(-1);
    press(right);
    EXPECT_TRUE(test::playing_chunks().empty());
    for (const Key step : {up, down}) {
        Mix_HaltChannel(-1);
        press(step);
        EXPECT_EQ(test::playing_chunks(),
                  std::vector<Mix_Chunk*>{services.cache.get_chunk("metalClick.ogg")->get()});
    }
    EXPECT_EQ(attempts_spent(), 2);
}

}  // namespace
