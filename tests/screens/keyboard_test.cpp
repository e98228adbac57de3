// The keys on every screen, the window's size changes and the interface scale, driven by events
// pushed into SDL's queue as the window system would deliver them.
#include "engine/app/window.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "game/screens/make_game.hpp"
#include "tests/screens/screens_support.hpp"
#include "tests/support/portable.hpp"

#include <gtest/gtest.h>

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
    int attempts_spent() const { return 20 - game->attempts; }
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
        {"Enter before any focus does nothing", {}, {enter}, Screen::main_menu, Game_state::not_started, 0},
        {"Tab focuses Play, Enter plays", {}, {tab, enter}, Screen::play, Game_state::playing, 0},
        {"Space activates too", {}, {tab, space}, Screen::play, Game_state::playing, 0},
        {"Down twice reaches Settings", {}, {tab, down, enter}, Screen::settings, Game_state::not_started, 0},
        {"Shift+Tab wraps to Exit", {}, {tab, shift_tab, enter}, Screen::main_menu, Game_state::quit, 0},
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
        EXPECT_EQ(game->screen, c.screen);
        EXPECT_EQ(game->state, c.state);
        EXPECT_EQ(running, c.state != Game_state::quit);
        if (game->screen == Screen::play && c.state != Game_state::quit) {
            EXPECT_EQ(attempts_spent(), c.attempts_spent);
        }
        end_game();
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
    ASSERT_EQ(game->state, Game_state::completed);
    EXPECT_EQ(game->score, 1);
    press(enter);
    EXPECT_EQ(game->state, Game_state::playing);
    EXPECT_EQ(game->get_puzzle()->focused_switcher(), 0) << "a keyboard player finds the next word focused";

    while (game->state == Game_state::playing)
        press(Key{SDLK_DOWN});
    ASSERT_EQ(game->state, Game_state::game_over);
    press(escape);
    EXPECT_EQ(game->screen, Screen::main_menu);
    press({tab, enter});
    EXPECT_EQ(game->screen, Screen::play);
    EXPECT_EQ(game->state, Game_state::playing);
    EXPECT_EQ(game->score, 0) << "Play after a lost game starts a new one";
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
    EXPECT_EQ(game->screen, Screen::settings);
    list->selected = first;

    press({tab, space});
    EXPECT_TRUE(menu->get_fullscreen_checkbox()->checked());
    EXPECT_FALSE(GE::settings.fullscreen) << "nothing applies before Apply";
    press({tab, tab, enter});
    EXPECT_TRUE(GE::settings.fullscreen);
    EXPECT_TRUE(screens_test::read_save_file("settings.data").has_value());
}

TEST_F(Keyboard_test, f11_and_alt_enter_toggle_full_screen_at_once_and_save_it)
{
    start_game();
    press(Key{SDLK_F11});
    EXPECT_TRUE(GE::settings.fullscreen);
    EXPECT_NE(SDL_GetWindowFlags(game->window.handle) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(screens_test::read_save_file("settings.data"), test::with_native_newlines("800x600\n1"));
    EXPECT_TRUE(game->get_settings_menu()->get_fullscreen_checkbox()->checked()) << "settings show what is in force";
    press(Key{SDLK_RETURN, KMOD_LALT});
    EXPECT_FALSE(GE::settings.fullscreen);
    EXPECT_EQ(SDL_GetWindowFlags(game->window.handle) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(screens_test::read_save_file("settings.data"), test::with_native_newlines("800x600\n0"));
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
    EXPECT_EQ(GE::settings.resolution->text, "1920x1080");
    std::vector<std::string> refreshes;
    for (const auto& entry : log)
        if (entry.rfind("refresh ", 0) == 0)
            refreshes.push_back(entry);
    EXPECT_EQ(refreshes, (std::vector<std::string>{"refresh play_ui", "refresh main_menu", "refresh game_over_menu"}));
    EXPECT_EQ(shown_value("attempts_panel", "attempts"), "20") << "the numbers survive the new layout";

    // Everything grows by 1.8: the letter cells and the overlay's button.
    EXPECT_FLOAT_EQ(game->get_puzzle()->get_switchers()[0]->placed_box().w, 63.0f);
    const auto menu = screens_test::find_descendant(*game, "menu");
    ASSERT_TRUE(menu);
    EXPECT_FLOAT_EQ(menu->width, 270.0f);
    const auto main_play = screens_test::find_descendant(*game->get_main_menu(), "play");
    EXPECT_FLOAT_EQ(main_play->width, 432.0f);
    EXPECT_FLOAT_EQ(main_play->height, 101.0f);

    end_game();
    EXPECT_EQ(screens_test::read_save_file("settings.data"), test::with_native_newlines("1920x1080\n0"));
}

TEST_F(Keyboard_test, a_switched_letter_keeps_its_place_through_a_new_scale)
{
    start_game();
    click_on("play");
    click_switcher(0);
    press(right);
    const std::string before = game->get_puzzle()->text();
    resize(1280, 720);
    EXPECT_EQ(game->get_puzzle()->text(), before);
    EXPECT_EQ(game->get_puzzle()->focused_switcher(), 0);
    EXPECT_EQ(attempts_spent(), 1);
    press(up);
    EXPECT_EQ(attempts_spent(), 2) << "the restyled word still plays";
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
    EXPECT_FLOAT_EQ(big.switcher_box.w, 84.0f);
    EXPECT_FLOAT_EQ(big.switcher_box.h, 108.0f);
    EXPECT_EQ(big.spacing, 24);
    EXPECT_EQ(big.font_size, 96);
}

}  // namespace
