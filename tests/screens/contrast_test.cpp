// The contrast of every text and every look against what it is drawn on, in both palettes, by the
// WCAG's formula: text at least 4.5:1 (3:1 from 24 pixels up), looks and cells at least 3:1.
#include "engine/media/surface.hpp"
#include "engine/widgets/highlight.hpp"
#include "game/assembly/make_game.hpp"
#include "game/core/palette.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

double channel(Uint8 value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(SDL_Color color)
{
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

double contrast(SDL_Color a, SDL_Color b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour over the background with its alpha (SDL_ttf draws alpha 0 as opaque).
SDL_Color over(SDL_Color top, SDL_Color below)
{
    const double a = top.a == 0 ? 1.0 : top.a / 255.0;
    const auto mix = [a](Uint8 t, Uint8 b) { return static_cast<Uint8>(std::lround(t * a + b * (1.0 - a))); };
    return SDL_Color{mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// The window's background as the stripes make it at its lightest.
constexpr SDL_Color window_background{20, 20, 20, 255};

// The lightest and the darkest pixel of an image's middle half, each over the window's background.
struct Image_range {
    SDL_Color lightest;
    SDL_Color darkest;
};

Image_range middle_of(const std::string& file)
{
    const GE::Image_surface image(file);
    SDL_Surface* const rgba = SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_NE(rgba, nullptr) << file;
    Image_range range{SDL_Color{0, 0, 0, 255}, SDL_Color{255, 255, 255, 255}};
    if (!rgba)
        return range;
    for (int y = rgba->h / 4; y < rgba->h * 3 / 4; ++y)
        for (int x = rgba->w / 4; x < rgba->w * 3 / 4; ++x) {
            const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            const SDL_Color pixel = over(SDL_Color{p[0], p[1], p[2], p[3] == 0 ? Uint8{1} : p[3]}, window_background);
            if (luminance(pixel) > luminance(range.lightest))
                range.lightest = pixel;
            if (luminance(pixel) < luminance(range.darkest))
                range.darkest = pixel;
        }
    SDL_FreeSurface(rgba);
    return range;
}

struct Text {
    std::string where;
    SDL_Color color;
    int size;
    SDL_Color background;
};

double needed(int size) { return size >= 24 ? 3.0 : 4.5; }

SDL_Color layout_color(const pugi::xml_node ui, const std::string& id, GE::Palette palette)
{
    const auto replaced = Game::layout_colors(palette);
    if (const auto found = replaced.find(id); found != replaced.end())
        return found->second;
    const auto node = ui.find_child_by_attribute("color", "id", id.c_str());
    return SDL_Color{static_cast<Uint8>(node.attribute("r").as_int()), static_cast<Uint8>(node.attribute("g").as_int()),
                     static_cast<Uint8>(node.attribute("b").as_int()), static_cast<Uint8>(node.attribute("a").as_int())};
}

// Every label of a layout with what it is drawn on: its button's picture (lit by the hover look
// too), else the layout's panel picture when it has one, else the window.
void collect(const pugi::xml_node ui, const pugi::xml_node node, const std::string& file, GE::Palette palette,
             SDL_Color around, std::vector<Text>& texts)
{
    for (const pugi::xml_node child : node.children()) {
        const std::string kind = child.name();
        if (kind == "label") {
            const auto font = ui.find_child_by_attribute("font", "id", child.attribute("font_id").value());
            const SDL_Color color = layout_color(ui, child.attribute("color_id").value(), palette);
            const std::string where = file + " " + child.attribute("text").value();
            texts.push_back({where, color, font.attribute("size").as_int(), around});
        } else if (kind == "button") {
            const SDL_Color picture = middle_of(child.attribute("file").value()).lightest;
            collect(ui, child, file, palette, picture, texts);
            collect(ui, child, file + " (hover)", palette, over(GE::hover_fill, picture), texts);
        } else if (kind == "drop_down_list") {
            texts.push_back({file + " list", layout_color(ui, child.attribute("color_id").value(), palette), 22,
                             around});
        } else if (kind == "stack_panel") {
            collect(ui, child, file, palette, around, texts);
        }
    }
}

TEST(Contrast_test, every_text_of_the_layouts_and_the_letters_read_in_both_palettes)
{
    for (const GE::Palette palette : {GE::Palette::standard, GE::Palette::colour_safe}) {
        SCOPED_TRACE(palette == GE::Palette::standard ? "standard" : "colour safe");
        std::vector<Text> texts;
        for (const char* file :
             {"main_menu.xml", "settings_menu.xml", "play_ui.xml", "game_over_menu.xml", "options_menu.xml"}) {
            pugi::xml_document document;
            ASSERT_TRUE(document.load_file(file)) << file;
            const pugi::xml_node ui = document.child("ui");
            const auto panel = ui.find_child_by_attribute("sprite", "image", "panel.png");
            const SDL_Color around = panel ? middle_of("panel.png").lightest : window_background;
            collect(ui, ui, file, palette, around, texts);
        }
        ASSERT_GT(texts.size(), 30u) << "the layouts' labels were found";

        const Game::Meaning_colors meaning = Game::meaning_colors(palette);
        const Game::Glyph_style puzzle = Game::puzzle_style();
        const Game::Glyph_style answer = Game::answer_style();
        const Image_range cell = middle_of(puzzle.switcher_image);
        texts.push_back({"fixed letters", puzzle.letter_color, puzzle.font_size, window_background});
        texts.push_back({"switcher letters", puzzle.switcher_color, puzzle.font_size, cell.lightest});
        texts.push_back({"switcher letters, dark part", puzzle.switcher_color, puzzle.font_size, cell.darkest});
        texts.push_back({"solved letters", SDL_Color{meaning.success.r, meaning.success.g, meaning.success.b,
                                                     puzzle.solved_color.a},
                         puzzle.font_size, window_background});
        texts.push_back({"answer letters", SDL_Color{meaning.failure.r, meaning.failure.g, meaning.failure.b,
                                                     answer.letter_color.a},
                         answer.font_size, window_background});
        texts.push_back({"answer prefix", answer.switcher_color, answer.font_size, window_background});

        for (const Text& text : texts) {
            const SDL_Color drawn = over(text.color, text.background);
            EXPECT_GE(contrast(drawn, text.background), needed(text.size))
                << text.where << " at " << text.size << " px: " << contrast(drawn, text.background) << ":1";
        }

        // The looks: the ring of hover, pressed and focus on the window and on the panel; the cells
        // of the switchers against the window.
        const SDL_Color panel = middle_of("panel.png").lightest;
        for (const SDL_Color below : {window_background, panel})
            EXPECT_GE(contrast(over(GE::ring_color, below), below), 3.0) << "the ring";
        EXPECT_GE(contrast(cell.darkest, window_background), 3.0) << "a switcher cell";
        EXPECT_GE(contrast(over(GE::pressed_fill, cell.darkest), window_background), 3.0) << "a pressed cell";
    }
}

// The formula itself, on the values the WCAG gives.
TEST(Contrast_test, the_formula_gives_the_known_ratios)
{
    EXPECT_NEAR(contrast(SDL_Color{0, 0, 0, 255}, SDL_Color{255, 255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(contrast(SDL_Color{119, 119, 119, 255}, SDL_Color{255, 255, 255, 255}), 4.48, 0.01);
    EXPECT_NEAR(contrast(SDL_Color{255, 0, 0, 255}, SDL_Color{0, 0, 0, 255}), 5.25, 0.01);
}

}  // namespace
