// Every screen the player can reach, laid out at the smallest window and the design size, at the
// smallest and the largest text size: no two things drawn overlap, no caption leaves its button
// and nothing leaves the window. At 640 x 480 with 200 % text each screen is also saved as a PNG
// (in build/<preset>/screenshots/), in both palettes, to be looked at.
#include "engine/persistence/settings.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "engine/widgets/label.hpp"
#include "game/assembly/make_game.hpp"
#include "game/assembly/title.hpp"
#include "game/assembly/words_puzzle.hpp"
#include "game/rules/run.hpp"
#include "game/screens/how_to_play.hpp"
#include "game/screens/menus.hpp"
#include "game/screens/play_screen.hpp"
#include "game/words/glyph.hpp"
#include "game/words/glyph_switcher.hpp"
#include "game/words/word.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/portable.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Game::Game_state;
using Game::Screen;

struct Fit_case {
    int width;
    int height;
    int text_size;
    GE::Palette palette;
};

std::string case_name(const Fit_case& c)
{
    return std::to_string(c.width) + "x" + std::to_string(c.height) + "_text" + std::to_string(c.text_size) +
           (c.palette == GE::Palette::colour_safe ? "_colour_safe" : "");
}

void PrintTo(const Fit_case& c, std::ostream* out) { *out << case_name(c); }

// Something drawn: its name for the message and its rectangle in the window.
struct Drawn {
    std::string name;
    SDL_FRect rect;
};

std::string describe(const Drawn& d)
{
    return "\"" + d.name + "\" (" + std::to_string(static_cast<int>(d.rect.x)) + ", " +
           std::to_string(static_cast<int>(d.rect.y)) + ", " + std::to_string(static_cast<int>(d.rect.w)) + " x " +
           std::to_string(static_cast<int>(d.rect.h)) + ")";
}

std::string name_of(const GE::Display_object& object)
{
    if (const auto* label = dynamic_cast<const GE::Label*>(&object))
        return object.id.empty() ? label->get_text() : object.id + ": " + label->get_text();
    return object.id.empty() ? "(no id)" : object.id;
}

bool overlap(const SDL_FRect& a, const SDL_FRect& b)
{
    return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) && std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

bool inside(const SDL_FRect& inner, const SDL_FRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The cells of a word as one rectangle, where its last draw put them.
SDL_FRect cells_of(const Game::Word& word)
{
    SDL_FRect all = word.cells().front()->bounds();
    for (const auto& cell : word.cells()) {
        const SDL_FRect r = cell->bounds();
        const float right = std::max(all.x + all.w, r.x + r.w);
        const float bottom = std::max(all.y + all.h, r.y + r.h);
        all.x = std::min(all.x, r.x);
        all.y = std::min(all.y, r.y);
        all.w = right - all.x;
        all.h = bottom - all.y;
    }
    return all;
}

// Every visible thing under the container that shows something: buttons whole, labels, check
// boxes, lists and words. Pictures without an id are backgrounds, which things stand on. A
// caption that leaves its button, or a list item that leaves its box, is a fault at once.
void collect(const GE::Display_object_container& container, std::vector<Drawn>& drawn, std::vector<std::string>& faults)
{
    for (const auto& child : container.get_children()) {
        if (!child->visible)
            continue;
        if (const auto button = std::dynamic_pointer_cast<GE::Button>(child)) {
            const Drawn whole{name_of(*button), button->absolute_rect()};
            const Drawn caption{name_of(*button->get_label()), button->get_label()->absolute_rect()};
            if (!inside(caption.rect, whole.rect))
                faults.push_back("the caption " + describe(caption) + " leaves its button " + describe(whole));
            drawn.push_back(whole);
        } else if (const auto word = std::dynamic_pointer_cast<Game::Word>(child)) {
            if (!word->cells().empty())
                drawn.push_back(Drawn{"the letter cells " + word->text(), cells_of(*word)});
        } else if (const auto list = std::dynamic_pointer_cast<GE::Drop_down_list>(child)) {
            const Drawn box{name_of(*list), list->absolute_rect()};
            for (const auto& item : list->items)
                if (item->get_width() >= box.rect.w || item->get_height() > box.rect.h)
                    faults.push_back("the entry " + name_of(*item) + " is larger than its list " + describe(box));
            drawn.push_back(box);
        } else if (const auto inner = std::dynamic_pointer_cast<GE::Display_object_container>(child)) {
            collect(*inner, drawn, faults);
        } else if (std::dynamic_pointer_cast<GE::Label>(child) || std::dynamic_pointer_cast<GE::Checkbox>(child)) {
            drawn.push_back(Drawn{name_of(*child), child->absolute_rect()});
        }
    }
}

class Layout_fit : public ::testing::TestWithParam<Fit_case> {
protected:
    void SetUp() override
    {
        const Fit_case c = GetParam();
        services.settings.resolution =
            std::make_unique<GE::Resolution>(std::to_string(c.width) + "x" + std::to_string(c.height));
        services.settings.text_size = c.text_size;
        services.settings.palette = c.palette;
        // A first start, which opens on how to play, with games of an earlier run for the chart.
        services.saves.set_folder(Game::title);
        std::filesystem::remove(services.saves.folder().path_for_writing("settings.data"));
        std::filesystem::remove(services.saves.folder().path_for_writing("game.data"));
        std::ofstream(services.saves.folder().path_for_writing("statistics.data"), std::ios::binary)
            << "Tarnavel Umbrane statistics 1\ngames 14\nwords 61\nbest 17\nlast 7\n"
               "scores 0:1 2:2 3:3 4:2 6:2 7:1 9:1 12:1 17:1\n";
        Game::Random_source same_every_run;
        same_every_run.replace([random = std::minstd_rand(2026)]() mutable { return static_cast<int>(random()); });
        game = Game::make_game(services, std::move(same_every_run));
        ASSERT_EQ(game->window.width, c.width);
        ASSERT_EQ(game->window.height, c.height);
        game->compose();
    }
    void TearDown() override
    {
        services.cache.clear_textures();
        game.reset();
    }

    void render()
    {
        game->renderer.clear();
        game->GE::Display_object_container::draw(0.0f, 0.0f);
    }

    // What the screen shows now breaks no rule; at 640 x 480 with 200 % text it is saved too.
    void expect_fit(const std::string& screen)
    {
        render();
        std::vector<Drawn> drawn;
        std::vector<std::string> faults;
        collect(*game, drawn, faults);
        if (game->screen() == Screen::how_to_play && game->get_how_to_play()->get_example())
            drawn.push_back(Drawn{"the example row", cells_of(*game->get_how_to_play()->get_example())});
        const SDL_FRect window{0.0f, 0.0f, static_cast<float>(game->window.width),
                               static_cast<float>(game->window.height)};
        EXPECT_GE(drawn.size(), 3u) << screen << ": the walk finds what is drawn";
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!inside(drawn[i].rect, window))
                faults.push_back(describe(drawn[i]) + " leaves the window");
            for (std::size_t j = i + 1; j < drawn.size(); ++j)
                if (overlap(drawn[i].rect, drawn[j].rect))
                    faults.push_back(describe(drawn[i]) + " overlaps " + describe(drawn[j]));
        }
        for (const std::string& fault : faults)
            ADD_FAILURE() << screen << ": " << fault;
        const Fit_case c = GetParam();
        if (c.width == 640 && c.text_size == 200)
            save(screen);
    }

    void save(const std::string& screen)
    {
        const int w = game->window.width;
        const int h = game->window.height;
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(SDL_RenderReadPixels(game->renderer.handle, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch), 0);
        const std::filesystem::path dir = TU_SCREENSHOT_DIR;
        std::filesystem::create_directories(dir);
        const auto file = dir / ("fit-" + screen + "-" + case_name(GetParam()) + ".png");
        EXPECT_EQ(IMG_SavePNG(shot, test::narrow(file).c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(shot);
    }

    std::size_t cell_of(const Game::Glyph_switcher* s) const
    {
        const auto& cells = game->get_puzzle()->cells();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].get() == s)
                return i;
        return cells.size();
    }

    void click_centre_of(const Game::Glyph_switcher& s)
    {
        render();
        const SDL_FRect b = s.placed_box();
        game->handle_click("", b.x + b.w / 2.0f, b.y + b.h / 2.0f);
    }

    void solve()
    {
        render();
        for (const auto* s : game->get_puzzle()->get_switchers())
            for (int i = 0; i < 4 && game->get_run().state() == Game_state::playing &&
                            s->letter() != game->get_run().round().cells()[cell_of(s)].letter;
                 ++i)
                click_centre_of(*s);
    }

    // The random source is fixed, so this walk never spells a listed word on the way.
    void lose()
    {
        render();
        const auto switchers = game->get_puzzle()->get_switchers();
        ASSERT_GE(switchers.size(), 2u);
        if (switchers[1]->letter() == game->get_run().round().cells()[cell_of(switchers[1])].letter)
            click_centre_of(*switchers[1]);
        while (game->get_run().state() == Game_state::playing)
            click_centre_of(*switchers[0]);
    }

    GE::Services services;
    std::shared_ptr<Game::Words_puzzle> game;
};

TEST_P(Layout_fit, every_screen_fits_without_overlaps)
{
    ASSERT_EQ(game->screen(), Screen::how_to_play) << "a first start opens on how to play";
    expect_fit("how-to-play");
    game->handle_click("back", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::main_menu);
    expect_fit("main-menu");

    game->handle_click("statistics", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::statistics);
    expect_fit("statistics");
    game->handle_click("back", 0.0f, 0.0f);

    game->handle_click("settings", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::settings);
    expect_fit("settings");
    game->handle_click("options", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::options);
    expect_fit("options");
    game->handle_click("back", 0.0f, 0.0f);
    game->handle_click("back", 0.0f, 0.0f);

    game->handle_click("play", 0.0f, 0.0f);
    ASSERT_EQ(game->screen(), Screen::play);
    expect_fit("play");
    game->handle_click("menu", 0.0f, 0.0f);
    ASSERT_EQ(game->get_run().state(), Game_state::paused);
    expect_fit("main-menu-paused");
    game->handle_click("play", 0.0f, 0.0f);

    solve();
    ASSERT_EQ(game->get_run().state(), Game_state::completed);
    expect_fit("solved");
    game->handle_click("", 1.0f, 1.0f);
    lose();
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    expect_fit("game-over");
    // The row of a daily run's end, with its fourth button, in the same place.
    game->get_game_over_menu()->show_copy(true);
    expect_fit("game-over-daily");
}

INSTANTIATE_TEST_SUITE_P(Window, Layout_fit,
                         ::testing::Values(Fit_case{640, 480, 100, GE::Palette::standard},
                                           Fit_case{640, 480, 200, GE::Palette::standard},
                                           Fit_case{800, 600, 100, GE::Palette::standard},
                                           Fit_case{800, 600, 200, GE::Palette::standard},
                                           Fit_case{640, 480, 200, GE::Palette::colour_safe}),
                         [](const ::testing::TestParamInfo<Fit_case>& param) { return case_name(param.param); });

}  // namespace
