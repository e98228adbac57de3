// Plays the assembled game to each of its screens at two window sizes and saves what the player
// would see as PNG files (in build/<preset>/screenshots/), checking on the way that each screen
// shows what it must. The words come from a fixed random sequence, so two builds give the same
// pictures: with TU_SCREENSHOT_REFERENCE naming a folder of an earlier build's screenshots, each one
// must match its reference within 2/255 per channel (what a pixel-format conversion may round).
#include "engine/media/resource_cache.hpp"
#include "engine/persistence/save_folder.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "game/assembly/make_game.hpp"
#include "game/assembly/title.hpp"
#include "game/screens/how_to_play.hpp"
#include "game/screens/play_screen.hpp"
#include "game/screens/settings_menu.hpp"
#include "game/words/glyph_switcher.hpp"
#include "game/rules/random_source.hpp"
#include "game/assembly/words_puzzle.hpp"
#include "game/rules/run.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/portable.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

using Game::Game_state;
using Game::Screen;
using Game::Words_puzzle;

struct Size {
    int width;
    int height;
};

// Gives "800x600", which serves as the resolution text in the settings, as the end of each PNG
// name and as the test's parameter name, where GoogleTest accepts only letters, digits and
// underscores.
std::string size_name(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

constexpr int tolerance = 2;

// Compares a screenshot with the same-named one in the reference folder, when one is given.
void compare_with_reference(const SDL_Surface* shot, const std::filesystem::path& file)
{
    const char* folder = std::getenv("TU_SCREENSHOT_REFERENCE");
    if (!folder || !*folder)
        return;
    const auto reference_file = std::filesystem::path(folder) / file.filename();
    SDL_Surface* loaded = IMG_Load(test::narrow(reference_file).c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(reference, nullptr) << SDL_GetError();
    ASSERT_EQ(reference->w, shot->w);
    ASSERT_EQ(reference->h, shot->h);
    int largest = 0;
    long differing = 0;
    for (int y = 0; y < shot->h; ++y) {
        const auto* a = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        const auto* b = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch;
        for (int i = 0; i < shot->w * 4; ++i) {
            const int d = std::abs(int(a[i]) - int(b[i]));
            largest = std::max(largest, d);
            differing += d > 0 ? 1 : 0;
        }
    }
    SDL_FreeSurface(reference);
    std::cout << file.filename().string() << ": largest difference " << largest << "/255, " << differing
              << " channel values differ\n";
    EXPECT_LE(largest, tolerance) << file.filename().string() << " against " << reference_file.string();
}

class Screenshots : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override
    {
        services.settings.resolution = std::make_unique<GE::Resolution>(size_name(GetParam()));
        // Every run is a first start, which opens on how to play.
        services.saves.set_folder(Game::title);
        std::filesystem::remove(services.saves.folder().path_for_writing("settings.data"));
        // The same words and letters on every run, so the pictures can be compared.
        Game::Random_source same_every_run;
        same_every_run.replace([random = std::minstd_rand(2026)]() mutable { return static_cast<int>(random()); });
        game = Game::make_game(services, std::move(same_every_run));
        // The dummy display is 1024 x 768 and a saved size is fitted to the display at start; sizes
        // beyond it come the way a player's resize comes, as a window event.
        const Size size = GetParam();
        if (game->window.width != size.width || game->window.height != size.height) {
            SDL_SetWindowSize(game->window.handle, size.width, size.height);
            SDL_Event event;
            while (SDL_PollEvent(&event))
                game->handle_event(event);
        }
        ASSERT_EQ(game->window.width, size.width);
        ASSERT_EQ(game->window.height, size.height);
        game->compose();
    }
    void TearDown() override
    {
        // As the entry does: cached textures go while their renderer still exists.
        services.cache.clear_textures();
        game.reset();
    }

    // Renders the current screen without presenting, so the back buffer can be read.
    void render()
    {
        game->renderer.clear();
        // The qualified call runs the container's own draw and bypasses any override in the game's
        // classes. SDL leaves the back buffer undefined after a present, so the pixels must be
        // read before one.
        game->GE::Display_object_container::draw(0.0f, 0.0f);
    }

    // Every widget of the shown screens and every letter cell lies inside the window.
    void expect_inside_window(const GE::Display_object_container& container, const std::string& screen)
    {
        const float w = static_cast<float>(game->window.width);
        const float h = static_cast<float>(game->window.height);
        for (const auto& child : container.get_children()) {
            const SDL_FRect r = child->absolute_rect();
            EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= w && r.y + r.h <= h)
                << screen << ": \"" << child->id << "\" at " << r.x << ", " << r.y << " size " << r.w << " x " << r.h;
            if (const auto inner = std::dynamic_pointer_cast<GE::Display_object_container>(child))
                expect_inside_window(*inner, screen);
        }
        if (game->get_puzzle() && game->screen() == Screen::play)
            for (const auto& cell : game->get_puzzle()->cells()) {
                const SDL_FRect r = cell->bounds();
                EXPECT_TRUE(r.x >= 0.0f && r.x + r.w <= w) << screen << ": a letter cell leaves the window";
            }
    }

    // Renders the frame and writes it as a PNG under the given name.
    void save(const std::string& name)
    {
        render();
        expect_inside_window(*game, name);
        const int w = game->window.width;
        const int h = game->window.height;
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(SDL_RenderReadPixels(game->renderer.handle, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch), 0);
        const std::filesystem::path dir = TU_SCREENSHOT_DIR;
        std::filesystem::create_directories(dir);
        const auto file = dir / (name + "-" + size_name(GetParam()) + ".png");
        EXPECT_EQ(IMG_SavePNG(shot, test::narrow(file).c_str()), 0) << SDL_GetError();
        compare_with_reference(shot, file);
        SDL_FreeSurface(shot);
    }

    // True when some pixel of the rectangle is neither the background nor a stripe.
    bool shows_something(SDL_Rect r)
    {
        // Samples every second pixel in both directions and stops at the first hit: a 120 x 60
        // rectangle takes at most 60 * 30 = 1800 reads. A channel value of 40 still counts as
        // background, 41 does not.
        render();
        for (int y = r.y; y < r.y + r.h; y += 2)
            for (int x = r.x; x < r.x + r.w; x += 2) {
                const SDL_Color c = test::read_pixel(game->renderer.handle, x, y);
                if (c.r > 40 || c.g > 40 || c.b > 40)
                    return true;
            }
        return false;
    }

    void click_centre_of(const Game::Glyph_switcher& s)
    {
        render();  // lays the cells out
        const SDL_FRect b = s.bounds();
        game->handle_click("", b.x + 17.0f, b.y + 22.0f);
    }

    // The index of the switcher among the word's cells.
    std::size_t cell_of(const Game::Glyph_switcher* s) const
    {
        const auto& cells = game->get_puzzle()->cells();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].get() == s)
                return i;
        // One past the last index means the switcher is not in the current word. solve and lose
        // use the result directly as an index into the word, so they pass only switchers of the
        // current puzzle.
        return cells.size();
    }

    void solve()
    {
        render();
        const auto switchers = game->get_puzzle()->get_switchers();
        for (const auto* s : switchers)
            for (int i = 0; i < 4 && game->get_run().state() == Game_state::playing &&
                            s->letter() != game->get_run().round().cells()[cell_of(s)].letter;
                 ++i)
                click_centre_of(*s);
    }

    // The random source is fixed, so this walk is the same on every run and never spells a
    // listed word on the way.
    void lose()
    {
        render();
        const auto switchers = game->get_puzzle()->get_switchers();
        ASSERT_GE(switchers.size(), 2u);
        const auto* keeper = switchers[1];
        if (keeper->letter() == game->get_run().round().cells()[cell_of(keeper)].letter)
            click_centre_of(*keeper);  // a wrong letter here keeps the hidden word from being spelled
        while (game->get_run().state() == Game_state::playing)
            click_centre_of(*switchers[0]);
    }

    // Moves the pointer to the centre of an object, with a mouse button held or not.
    void point_at(const GE::Display_object& object, bool held)
    {
        render();
        const SDL_FRect r = object.absolute_rect();
        game->point_at(r.x + r.w / 2.0f, r.y + r.h / 2.0f, held);
    }

    void point_at_switcher(const Game::Glyph_switcher& s, bool held)
    {
        render();
        const SDL_FRect b = s.bounds();
        game->point_at(b.x + 17.0f, b.y + 22.0f, held);
    }

    std::shared_ptr<GE::Display_object> find(const std::string& id) const { return find_in(*game, id); }

    static std::shared_ptr<GE::Display_object> find_in(const GE::Display_object_container& root, const std::string& id)
    {
        for (const auto& child : root.get_children()) {
            if (child->id == id)
                return child;
            if (const auto container = std::dynamic_pointer_cast<GE::Display_object_container>(child))
                if (auto found = find_in(*container, id))
                    return found;
        }
        return nullptr;
    }

    GE::Services services;
    std::shared_ptr<Words_puzzle> game;
};

TEST_P(Screenshots, every_screen_shows_its_content)
{
    const int w = game->window.width;
    const int h = game->window.height;
    const SDL_Rect word_row{w / 2 - 60, h / 2 - 30, 120, 60};
    const SDL_Rect top_bar{0, 0, w, static_cast<int>(60.0f * game->window.scale())};
    // A best to beat, so the live best and the game-over announcement show.
    game->get_run().set_best_score(3);
    game->get_play_screen()->show_best_score(game->get_run().best_score());

    ASSERT_EQ(game->screen(), Screen::how_to_play) << "a first start opens on how to play";
    ASSERT_TRUE(game->get_how_to_play()->get_example());
    const auto example = game->get_how_to_play()->get_example();
    point_at(*find("back"), false);
    save("how-to-play");
    render();
    const SDL_FRect first_example = example->get_switchers().front()->placed_box();
    EXPECT_TRUE(shows_something(SDL_Rect{static_cast<int>(first_example.x), static_cast<int>(first_example.y),
                                         static_cast<int>(first_example.w), static_cast<int>(first_example.h)}))
        << "the example row";
    game->handle_click("back", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::main_menu);

    point_at(*find("play"), false);
    save("main-menu");
    EXPECT_TRUE(shows_something(SDL_Rect{w / 2 - 120, static_cast<int>(h * 0.40), 240, 56})) << "the play button";
    ASSERT_EQ(game->get_children().size(), 1u) << "the prepared word is not drawn in the menu";

    game->handle_click("play", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::play);
    point_at_switcher(*game->get_puzzle()->get_switchers()[0], false);
    save("play");
    EXPECT_TRUE(shows_something(word_row));
    EXPECT_TRUE(shows_something(top_bar)) << "the four numbers";

    game->handle_click("menu", 0.0f, 0.0f);
    ASSERT_EQ(game->get_run().state(), Game_state::paused);
    point_at(*find("play"), true);
    save("main-menu-paused");
    game->handle_click("play", 0.0f, 0.0f);
    ASSERT_EQ(game->get_run().state(), Game_state::playing);

    // The fifth point of the game raises the level from 5 to 6 and beats the best of 3.
    game->get_run().set_level(5);
    game->get_run().set_score(4);
    game->get_play_screen()->show_level(game->get_run().level());
    game->get_play_screen()->show_score(game->get_run().score());
    game->get_router().apply(Game::Next_word{});
    game->compose();
    point_at_switcher(*game->get_puzzle()->get_switchers()[1], true);
    save("play-level5");
    EXPECT_EQ(game->get_puzzle()->cells().size(), 7u);
    EXPECT_EQ(game->get_puzzle()->get_switchers().size(), 3u);

    // The solved word's wave, frame by frame on a clock of the test's, then its still end.
    std::uint64_t now = 0;
    game->get_play_screen()->get_wave().set_clock([&now] { return now; });
    solve();
    ASSERT_EQ(game->get_run().state(), Game_state::completed);
    ASSERT_EQ(game->get_run().level(), 6);
    for (const std::uint64_t ms : {100u, 250u, 400u}) {
        now = ms;
        EXPECT_TRUE(game->get_play_screen()->animate()) << ms << " ms: the wave moves";
        save("solved-wave-" + std::to_string(ms) + "ms");
    }
    now = 500;
    EXPECT_FALSE(game->get_play_screen()->animate()) << "the wave is over at half a second";
    save("solved");
    EXPECT_TRUE(shows_something(SDL_Rect{w / 2 - 100, h / 4, 200, 30})) << "the solved message";

    game->handle_click("", 1.0f, 1.0f);  // any click brings the next word
    ASSERT_EQ(game->get_run().state(), Game_state::playing);
    lose();
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    point_at(*find("play_again"), false);
    save("lost");
    ASSERT_TRUE(game->get_answer());
    EXPECT_EQ(game->get_answer()->text(), game->get_word());
    const SDL_FRect again = find("play_again")->absolute_rect();
    EXPECT_TRUE(shows_something(SDL_Rect{static_cast<int>(again.x), static_cast<int>(again.y),
                                         static_cast<int>(again.w), static_cast<int>(again.h)}))
        << "the game-over buttons";

    game->handle_click("menu", 0.0f, 0.0f);
    game->handle_click("settings", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::settings);
    const auto list = game->get_settings_menu()->get_resolution_list();
    render();
    const SDL_FRect box = list->absolute_rect();
    game->handle_click("", box.x + box.w / 2.0f, box.y + box.h / 2.0f);
    point_at(*find("back"), false);
    save("settings-open");
    EXPECT_TRUE(shows_something(SDL_Rect{static_cast<int>(box.x), static_cast<int>(box.y + box.h), 40, 20}))
        << "the open list";

    // Closed again, full screen ticked (not applied), the pointer on the second open entry before.
    game->handle_click("", box.x + box.w / 2.0f, box.y + box.h / 2.0f);
    const auto tick = game->get_settings_menu()->get_fullscreen_checkbox();
    render();
    const SDL_FRect tick_box = tick->absolute_rect();
    game->handle_click("", tick_box.x + tick_box.w / 2.0f, tick_box.y + tick_box.h / 2.0f);
    ASSERT_TRUE(tick->checked());
    point_at(*find("apply"), false);
    save("settings-ticked");

    game->handle_click("options", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::options);
    point_at(*find("difficulty"), false);
    save("options");
    EXPECT_TRUE(shows_something(SDL_Rect{w / 2 - 120, h / 2 - 28, 240, 56})) << "the options' buttons";
}

// The colour-safe palette, chosen on the options screen, on every screen that shows a meaning
// colour: the solved word with its tick, the lost one's answer with its line, the messages.
TEST_P(Screenshots, the_colour_safe_palette_shows_on_every_screen)
{
    // A first start opens on how to play: back to the main menu first.
    ASSERT_EQ(game->screen(), Screen::how_to_play);
    game->handle_click("back", 0.0f, 0.0f);
    for (const char* button : {"settings", "options", "palette"})
        game->handle_click(button, 0.0f, 0.0f);
    ASSERT_EQ(services.settings.palette, GE::Palette::colour_safe);
    save("options-colour-safe");
    game->handle_click("back", 0.0f, 0.0f);
    save("settings-colour-safe");
    game->handle_click("back", 0.0f, 0.0f);
    save("main-menu-colour-safe");
    game->handle_click("play", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::play);
    save("play-colour-safe");
    solve();
    ASSERT_EQ(game->get_run().state(), Game_state::completed);
    save("solved-colour-safe");
    game->handle_click("", 1.0f, 1.0f);
    lose();
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    save("lost-colour-safe");
}

TEST_P(Screenshots, the_statistics_and_the_daily_run)
{
    // Games of an earlier run, the last at 7, for a chart with bars to see.
    {
        std::ofstream(services.saves.folder().path_for_writing("statistics.data"), std::ios::binary)
            << "Tarnavel Umbrane statistics 1\ngames 14\nwords 61\nbest 17\nlast 7\n"
               "scores 0:1 2:2 3:3 4:2 6:2 7:1 9:1 12:1 17:1\n";
    }
    services.cache.clear_textures();
    game.reset();
    SetUp();
    // A first start opens on how to play: back to the main menu first.
    if (game->screen() == Screen::how_to_play)
        game->handle_click("back", 0.0f, 0.0f);
    const int w = game->window.width;
    const int h = game->window.height;

    point_at(*find("daily"), false);
    save("main-menu-row");
    game->handle_click("statistics", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::statistics);
    point_at(*find("back"), false);
    save("statistics");
    EXPECT_TRUE(shows_something(SDL_Rect{w / 4, static_cast<int>(h * 0.62), w / 2, static_cast<int>(h * 0.16)}))
        << "the chart's bars";
    game->handle_click("back", 0.0f, 0.0f);

    game->handle_click("daily", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::play);
    ASSERT_EQ(game->get_run().mode(), Game::Run_mode::daily);
    save("daily-play");
    for (int word = 0; word < Game::daily_words && game->get_run().state() != Game_state::game_over; ++word) {
        solve();
        if (game->get_run().state() == Game_state::completed)
            game->handle_click("", 1.0f, 1.0f);
    }
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    game->handle_click("copy_result", 0.0f, 0.0f);
    point_at(*find("copy_result"), false);
    save("daily-over");
    game->handle_click("statistics", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::statistics);
    save("statistics-daily");
}

INSTANTIATE_TEST_SUITE_P(Window, Screenshots, ::testing::Values(Size{640, 480}, Size{800, 600}, Size{1280, 720}, Size{1920, 1080}, Size{2560, 1440}),
                         [](const ::testing::TestParamInfo<Size>& param) { return size_name(param.param); });

}  // namespace
