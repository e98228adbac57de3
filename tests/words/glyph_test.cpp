#include "engine/media/font.hpp"
#include "engine/media/texture.hpp"
#include "engine/widgets/sprite.hpp"
#include "game/words/glyph_surface.hpp"
#include "game/rules/alphabet.hpp"
#include "game/words/glyph_switcher.hpp"
#include "game/words/regular_glyph.hpp"
#include "tests/words/words_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using words_test::Media_test;

constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_FRect box{0.0f, 0.0f, 35.0f, 45.0f};
constexpr SDL_Rect around_cell{90, 180, 80, 90};

std::size_t differing(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b)
{
    if (a.size() != b.size())
        return std::max(a.size(), b.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        count += test::same_color(a[i], b[i]) ? 0 : 1;
    return count;
}

bool any_lit(const std::vector<SDL_Color>& pixels)
{
    return std::any_of(pixels.begin(), pixels.end(), [](SDL_Color c) { return c.r > 0 || c.g > 0 || c.b > 0; });
}

struct Glyph_test : Media_test {
    Game::Glyph_switcher switcher(const std::vector<char32_t>& letters) { return switcher(letters, font); }
    Game::Glyph_switcher switcher(const std::vector<char32_t>& letters, const GE::Font& with)
    {
        return Game::Glyph_switcher(app->renderer, letters, with, box, background_file, white);
    }
    // What a sprite of the letter's own picture shows at (x, y): the reference for where a cell draws.
    std::vector<SDL_Color> reference_letter(char32_t letter, float x, float y)
    {
        const Game::Glyph_surface surface(font, letter, white);
        const auto texture = std::make_shared<GE::Texture>(app->renderer, surface);
        GE::Sprite sprite(texture, SDL_FRect{x, y, static_cast<float>(texture->get_width()),
                                             static_cast<float>(texture->get_height())});
        clear_screen();
        sprite.draw();
        return read_region(around_cell);
    }
};

TEST_F(Glyph_test, a_regular_glyph_draws_5_right_and_5_above_its_cell)
{
    Game::Regular_glyph glyph(app->renderer, 'H', font, white);
    glyph.set_position(100.0f, 200.0f);
    const SDL_FRect rect = glyph.bounds();
    EXPECT_FLOAT_EQ(rect.x, 105.0f);
    EXPECT_FLOAT_EQ(rect.y, 195.0f);
    EXPECT_GT(rect.w, 0.0f);
    EXPECT_GT(rect.h, 0.0f);
    EXPECT_EQ(glyph.letter(), 'H');

    const auto expected = reference_letter('H', 105.0f, 195.0f);
    ASSERT_TRUE(any_lit(expected));
    ASSERT_GT(differing(reference_letter('H', 104.0f, 195.0f), expected), 0u) << "the comparison must see a shift";
    clear_screen();
    glyph.draw();
    EXPECT_EQ(differing(read_region(around_cell), expected), 0u);
}

// A cell holds a code point: Ä, Ñ and Ü are drawn as themselves, not as the byte of a UTF-8
// sequence or a plain letter.
TEST_F(Glyph_test, letters_beyond_z_are_drawn_as_their_own_glyphs)
{
    const auto a = reference_letter(U'A', 105.0f, 195.0f);
    const auto n = reference_letter(U'N', 105.0f, 195.0f);
    const auto u = reference_letter(U'U', 105.0f, 195.0f);
    ASSERT_TRUE(any_lit(a));
    struct Case {
        char32_t letter;
        const std::vector<SDL_Color>& plain;
    };
    for (const Case c : {Case{U'\u00C4', a}, Case{U'\u00D1', n}, Case{U'\u00DC', u}}) {
        Game::Regular_glyph glyph(app->renderer, c.letter, font, white);
        EXPECT_EQ(glyph.letter(), c.letter);
        glyph.set_position(100.0f, 200.0f);
        clear_screen();
        glyph.draw();
        const auto drawn = read_region(around_cell);
        EXPECT_EQ(differing(drawn, reference_letter(c.letter, 105.0f, 195.0f)), 0u);
        // The mark above (or the tilde) is what tells it from the plain letter.
        EXPECT_GT(differing(drawn, c.plain), 10u) << Game::utf8_of(c.letter);
    }
}

TEST_F(Glyph_test, a_switcher_cycles_through_its_letters)
{
    auto cell = switcher({'A', 'K', 'R'});
    std::u32string shown(1, cell.letter());
    for (int i = 0; i < 3; ++i) {
        cell.next_letter();
        shown += cell.letter();
    }
    EXPECT_EQ(shown, U"AKRA");
}

TEST_F(Glyph_test, a_switcher_steps_backward_through_its_letters_and_forward_again)
{
    auto cell = switcher({'A', 'K', 'R'});
    cell.set_position(100.0f, 200.0f);
    struct Step {
        Game::Switch_direction direction;
        char32_t shown;
    };
    using Game::Switch_direction;
    const Step steps[] = {{Switch_direction::backward, 'R'}, {Switch_direction::backward, 'K'},
                          {Switch_direction::backward, 'A'}, {Switch_direction::forward, 'K'},
                          {Switch_direction::backward, 'A'}};
    for (const Step& s : steps) {
        cell.step(s.direction);
        EXPECT_EQ(cell.letter(), s.shown);
    }
    // The letter stepped back to is placed at once, like a forward step.
    cell.previous_letter();
    clear_screen();
    cell.draw();
    const auto drawn = read_region(around_cell);
    auto showing_r = switcher({'R', 'A', 'K'});
    showing_r.set_position(100.0f, 200.0f);
    clear_screen();
    showing_r.draw();
    EXPECT_EQ(differing(drawn, read_region(around_cell)), 0u);
}

TEST_F(Glyph_test, a_switcher_under_the_pointer_is_ringed_and_pressed_darker)
{
    auto cell = switcher({'A'});
    cell.set_position(100.0f, 200.0f);
    // The box's left column is background (the letter starts 5 pixels in); the ring is 3 pixels
    // outside the box.
    struct Case {
        GE::Highlight look;
        const char* name;
    };
    const Case cases[] = {{GE::Highlight::none, "none"}, {GE::Highlight::hover, "hover"}, {GE::Highlight::pressed, "pressed"}};
    SDL_Color inside[3]{};
    SDL_Color ring[3]{};
    for (int i = 0; i < 3; ++i) {
        cell.highlight = cases[i].look;
        clear_screen();
        cell.draw();
        inside[i] = test::read_pixel(app->renderer.handle, 101, 220);
        ring[i] = test::read_pixel(app->renderer.handle, 97, 220);
    }
    EXPECT_TRUE(test::same_color(inside[0], background_color)) << test::to_string(inside[0]);
    EXPECT_TRUE(test::same_color(ring[0], SDL_Color{0, 0, 0, 255})) << test::to_string(ring[0]);
    EXPECT_GE(inside[1].b, inside[0].b) << "hover never darkens the light cell";
    EXPECT_LT(inside[2].r + 30, inside[0].r) << "pressed: " << test::to_string(inside[2]);
    for (int i = 1; i < 3; ++i)
        EXPECT_GT(ring[i].r, 150) << cases[i].name << " ring: " << test::to_string(ring[i]);
}

TEST_F(Glyph_test, the_next_letter_is_placed_at_once_and_bounds_report_its_size)
{
    // A proportional font, so the two letters differ in width.
    const GE::Font condensed("RobotoCondensed-Regular.ttf", 40);
    const Game::Regular_glyph wide(app->renderer, 'W', condensed, white);
    const Game::Regular_glyph narrow(app->renderer, 'I', condensed, white);
    ASSERT_NE(wide.bounds().w, narrow.bounds().w);

    auto cell = switcher({'I', 'W'}, condensed);
    cell.set_position(100.0f, 200.0f);
    EXPECT_FLOAT_EQ(cell.bounds().w, narrow.bounds().w);
    cell.next_letter();
    const SDL_FRect rect = cell.bounds();
    EXPECT_FLOAT_EQ(rect.x, 100.0f);
    EXPECT_FLOAT_EQ(rect.y, 200.0f);
    EXPECT_FLOAT_EQ(rect.w, wide.bounds().w);
    EXPECT_FLOAT_EQ(rect.h, wide.bounds().h);

    // Drawn without another set_position, it must look like a cell that shows W from the start.
    clear_screen();
    cell.draw();
    const auto drawn = read_region(around_cell);
    auto showing_w = switcher({'W', 'I'}, condensed);
    showing_w.set_position(100.0f, 200.0f);
    clear_screen();
    showing_w.draw();
    EXPECT_EQ(differing(drawn, read_region(around_cell)), 0u);
}

TEST_F(Glyph_test, a_switcher_is_hit_on_its_box_with_the_right_and_bottom_edges_outside)
{
    auto cell = switcher({'A', 'K', 'R'});
    cell.set_position(100.0f, 200.0f);
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {{134.9f, 244.9f, true}, {100.0f, 200.0f, true}, {135.0f, 200.0f, false},
                          {100.0f, 245.0f, false}, {99.9f, 220.0f, false}, {120.0f, 199.9f, false}};
    for (const Case c : cases)
        EXPECT_EQ(cell.contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST_F(Glyph_test, a_switcher_box_offset_moves_background_and_click_area)
{
    Game::Glyph_switcher cell(app->renderer, {'A'}, font, SDL_FRect{-3.0f, 4.0f, 35.0f, 45.0f}, background_file,
                              white);
    cell.set_position(100.0f, 200.0f);
    EXPECT_TRUE(cell.contains(97.0f, 204.0f));
    EXPECT_FALSE(cell.contains(132.0f, 204.0f));
    EXPECT_FALSE(cell.contains(100.0f, 203.9f));
    clear_screen();
    cell.draw();
    EXPECT_TRUE(test::same_color(test::read_pixel(app->renderer.handle, 97, 248), background_color));
    EXPECT_TRUE(test::same_color(test::read_pixel(app->renderer.handle, 96, 248), SDL_Color{0, 0, 0, 255}));
}

TEST_F(Glyph_test, the_puzzle_switcher_colour_shows_a_dark_opaque_letter_on_the_background)
{
    Game::Glyph_switcher cell(app->renderer, {'A'}, font, box, background_file, puzzle_style().switcher_color);
    cell.set_position(100.0f, 200.0f);
    clear_screen();
    cell.draw();
    // The letter starts 5 pixels right of the box, so the box's left column is background.
    const auto left_column = read_region(SDL_Rect{100, 200, 4, 45});
    EXPECT_TRUE(std::all_of(left_column.begin(), left_column.end(),
                            [](SDL_Color c) { return test::same_color(c, background_color); }));
    const auto on_box = read_region(SDL_Rect{100, 200, 35, 45});
    const auto black = std::count_if(on_box.begin(), on_box.end(),
                                     [](SDL_Color c) { return test::same_color(c, SDL_Color{0, 0, 0, 255}); });
    EXPECT_GT(black, 20) << "the letter must be drawn opaque over the background";
}


TEST(Glyph_color, only_alpha_zero_becomes_opaque)
{
    struct Case {
        SDL_Color given, rendered;
    };
    const Case cases[] = {{{0, 0, 0, 0}, {0, 0, 0, 255}},
                          {{10, 20, 30, 0}, {10, 20, 30, 255}},
                          {{200, 200, 200, 200}, {200, 200, 200, 200}},
                          {{1, 2, 3, 1}, {1, 2, 3, 1}}};
    for (const Case c : cases)
        EXPECT_TRUE(test::same_color(Game::glyph_color(c.given), c.rendered)) << test::to_string(c.given);
}

}  // namespace
