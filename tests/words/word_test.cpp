#include "engine/base/errors.hpp"
#include "engine/video/window.hpp"
#include "game/core/sounds.hpp"
#include "game/rules/letter_weights.hpp"
#include "game/words/dictionary.hpp"
#include "game/words/glyph_switcher.hpp"
#include "game/rules/random_source.hpp"
#include "game/words/regular_glyph.hpp"
#include "game/words/word.hpp"
#include "tests/support/allocation_counter.hpp"
#include "tests/words/words_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using words_test::Media_test;
using words_test::Replayed_random;

// A cell of a given height that records where it was placed and in which order it was used.
class Fake_cell : public Game::Glyph {
public:
    Fake_cell(float cell_height, std::string& log_, int index_) : h(cell_height), log(log_), index(index_) {}
    char32_t letter() const override { return U'X'; }
    SDL_FRect bounds() const override { return SDL_FRect{placed.x, placed.y, 20.0f, h}; }
    void set_position(float x, float y) override
    {
        placed = SDL_FPoint{x, y};
        log += "p" + std::to_string(index);
    }
    void draw() override { log += "d" + std::to_string(index); }

    SDL_FPoint placed{-1.0f, -1.0f};

private:
    float h;
    std::string& log;
    int index;
};

struct Layout_case {
    const char* name;
    int window_width, window_height;
    float cell_width;
    int spacing;
    float word_x, word_y;
    float parent_x, parent_y;
    std::vector<float> heights;
    std::vector<float> expected_x;
    std::vector<float> expected_y;
};

TEST(Word_layout, centres_the_row_in_the_window_every_frame)
{
    const Layout_case cases[] = {
        {"three cells", 800, 600, 35.0f, 10, 0, 0, 0, 0, {48, 48, 48}, {337.5f, 382.5f, 427.5f}, {276, 276, 276}},
        {"own offset", 800, 600, 35.0f, 10, 10, 72, 0, 0, {48, 48, 48}, {347.5f, 392.5f, 437.5f}, {348, 348, 348}},
        {"parent offset unused", 800, 600, 35.0f, 10, 0, 0, 50, 60, {48, 48}, {360.0f, 405.0f}, {276, 276}},
        {"own heights", 800, 600, 35.0f, 10, 0, 0, 0, 0, {48, 40, 53}, {337.5f, 382.5f, 427.5f}, {276, 280, 273.5f}},
        {"one cell", 800, 600, 35.0f, 10, 0, 0, 0, 0, {48}, {382.5f}, {276}},
        {"larger window", 1024, 768, 35.0f, 10, 0, 0, 0, 0, {48, 48, 48}, {449.5f, 494.5f, 539.5f}, {360, 360, 360}},
        {"answer line", 800, 600, 35.0f, 10, 0, 72, 0, 0, {40, 40, 40, 40, 40, 40, 40, 40},
         {225, 270, 315, 360, 405, 450, 495, 540}, {352, 352, 352, 352, 352, 352, 352, 352}},
    };
    for (const Layout_case& c : cases) {
        GE::Window window;
        window.width = c.window_width;
        window.height = c.window_height;
        const GE::Renderer renderer;
        Game::Word word(renderer, window, c.cell_width, c.spacing);
        word.set_x(c.word_x);
        word.set_y(c.word_y);
        std::string log;
        std::vector<Fake_cell*> cells;
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            auto cell = std::make_unique<Fake_cell>(c.heights[i], log, static_cast<int>(i));
            cells.push_back(cell.get());
            word.add_glyph(std::move(cell));
        }
        word.draw(c.parent_x, c.parent_y);
        std::string expected_log;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_FLOAT_EQ(cells[i]->placed.x, c.expected_x[i]) << c.name << ", cell " << i;
            EXPECT_FLOAT_EQ(cells[i]->placed.y, c.expected_y[i]) << c.name << ", cell " << i;
            expected_log += "p" + std::to_string(i) + "d" + std::to_string(i);
        }
        EXPECT_EQ(log, expected_log) << c.name;
        EXPECT_FLOAT_EQ(word.get_height(), c.heights.front()) << c.name;
    }
}

TEST(Word_layout, a_new_window_size_takes_effect_on_the_next_frame)
{
    GE::Window window;
    window.width = 800;
    window.height = 600;
    const GE::Renderer renderer;
    Game::Word word(renderer, window, 35.0f, 10);
    std::string log;
    auto owned = std::make_unique<Fake_cell>(48.0f, log, 0);
    Fake_cell* const cell = owned.get();
    word.add_glyph(std::move(owned));
    word.draw();
    EXPECT_FLOAT_EQ(cell->placed.x, 382.5f);
    window.width = 1280;
    window.height = 720;
    word.draw();
    EXPECT_FLOAT_EQ(cell->placed.x, 622.5f);
    EXPECT_FLOAT_EQ(cell->placed.y, 336.0f);
}

struct Word_test : Media_test {

    std::unique_ptr<Game::Word> puzzle(const Game::Word_list& words, int level)
    {
        answer = Game::pick_word(words, words_test::test_random());
        std::transform(answer.begin(), answer.end(), answer.begin(),
                       [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
        Game::Letter_weights even;
        even.add("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const Game::Round round = Game::make_round(answer, level, even, words_test::test_random());
        return Game::make_round_word(app->renderer, app->window, round, style, font);
    }
    // CAT at level 1 as the tests below click it: C among D, F, C and T among F, G, T, each showing
    // its first candidate.
    std::unique_ptr<Game::Word> cat_puzzle()
    {
        answer = "CAT";
        const Game::Round round("CAT", {Game::Cell{'C', {'D', 'F', 'C'}, 0}, Game::Cell{'A', {}, 0},
                                         Game::Cell{'T', {'F', 'G', 'T'}, 0}});
        return Game::make_round_word(app->renderer, app->window, round, style, font);
    }
    void draw(Game::Word& word)
    {
        clear_screen();
        word.draw();
    }

    Game::Glyph_style style = puzzle_style();
    std::string answer;
};

Game::Glyph_switcher* as_switcher(const std::unique_ptr<Game::Glyph>& cell)
{
    return dynamic_cast<Game::Glyph_switcher*>(cell.get());
}

TEST_F(Word_test, cat_at_level_1_has_two_switchers_around_a_fixed_a)
{
    Game::Dictionary dictionary;
    Game::load_dictionary(test::fixture("words/cat.txt"), dictionary, 10);
    // The draw, then the first switcher (k, two letters), then the third cell's switcher.
    Replayed_random random({0, 7, 3, 30, 1, 5, 6});
    const auto word = puzzle(dictionary[3], 1);
    EXPECT_EQ(random.used(), random.size());
    EXPECT_EQ(answer, "CAT");
    ASSERT_EQ(word->cells().size(), 3u);
    ASSERT_TRUE(as_switcher(word->cells()[0]));
    ASSERT_TRUE(as_switcher(word->cells()[2]));
    // k = 7 mod 2 + 1 = 2; 3 among the 25 letters but C gives E; 30 mod 24 among those but C and E
    // gives I. Then k = 2 again; 5 gives F, 6 among those but T and F gives H.
    EXPECT_EQ(words_test::candidates_of(*as_switcher(word->cells()[0])), "EIC");
    EXPECT_EQ(words_test::candidates_of(*as_switcher(word->cells()[2])), "FHT");
    ASSERT_TRUE(dynamic_cast<const Game::Regular_glyph*>(word->cells()[1].get()));
    EXPECT_EQ(word->cells()[1]->letter(), 'A');
    EXPECT_EQ(word->get_switchers(),
              (std::vector<Game::Glyph_switcher*>{dynamic_cast<Game::Glyph_switcher*>(word->cells()[0].get()),
                                                  dynamic_cast<Game::Glyph_switcher*>(word->cells()[2].get())}));
    EXPECT_EQ(word->text(), "EAF");
    EXPECT_TRUE(word->get_children().empty());
    EXPECT_FLOAT_EQ(word->get_width(), 0.0f);
}

TEST_F(Word_test, every_level_places_its_switchers_by_its_pattern)
{
    Game::Dictionary dictionary;
    Game::load_dictionary(test::fixture("words/one_per_length.txt"), dictionary, 10);
    struct Case {
        int level;
        std::vector<std::size_t> switchers;
        std::size_t candidates;
    };
    const Case cases[] = {{1, {0, 2}, 3},       {2, {0, 3}, 3},       {3, {0, 3}, 4},
                          {4, {0, 3}, 4},       {5, {0, 3, 6}, 4},    {6, {0, 3, 6}, 4},
                          {7, {0, 3, 6}, 4},    {8, {0, 3, 6, 9}, 4}, {9, {0, 3, 6, 9}, 4}};
    words_test::test_random().seed(7);
    for (const Case& c : cases) {
        const int length = Game::word_length_for_level(c.level);
        const auto word = puzzle(dictionary[static_cast<std::size_t>(length)], c.level);
        EXPECT_EQ(answer, std::string("ABCDEFGHIJ").substr(0, static_cast<std::size_t>(length))) << c.level;
        ASSERT_EQ(word->cells().size(), answer.size()) << "level " << c.level;
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < word->cells().size(); ++i) {
            auto* cell = as_switcher(word->cells()[i]);
            if (!cell) {
                EXPECT_EQ(word->cells()[i]->letter(), answer[i]) << "level " << c.level << ", cell " << i;
                continue;
            }
            found.push_back(i);
            const std::string letters = words_test::candidates_of(*cell);
            EXPECT_EQ(letters.size(), c.candidates) << "level " << c.level << ", cell " << i;
            EXPECT_NE(letters.find(answer[i]), std::string::npos) << "level " << c.level << ", cell " << i;
        }
        EXPECT_EQ(found, c.switchers) << "level " << c.level;
        EXPECT_EQ(word->get_switchers().size(), c.switchers.size()) << "level " << c.level;
    }
}

TEST_F(Word_test, only_a_click_on_a_switcher_changes_the_text)
{
    Game::Dictionary dictionary;
    Game::load_dictionary(test::fixture("words/cat.txt"), dictionary, 10);
    const auto word = cat_puzzle();
    draw(*word);
    const float top = word->cells()[0]->bounds().y;
    struct Case {
        const char* what;
        float x, y;
        bool hit;
        const char* text;
    };
    const Case clicks[] = {
        {"gap after the first cell", 377.0f, top + 10.0f, false, "DAF"},
        {"the fixed letter", 392.5f, top + 10.0f, false, "DAF"},
        {"above the first cell", 340.0f, top - 0.5f, false, "DAF"},
        {"first cell, top-left corner", 337.5f, top, true, "FAF"},
        {"first cell", 350.0f, top + 30.0f, true, "CAF"},
        {"first cell, back to its first letter", 350.0f, top + 44.9f, true, "DAF"},
        {"third cell", 440.0f, top + 20.0f, true, "DAG"},
    };
    for (const Case& c : clicks) {
        EXPECT_EQ(word->click(c.x, c.y), c.hit) << c.what;
        EXPECT_EQ(word->text(), c.text) << c.what;
    }
}

TEST_F(Word_test, a_backward_click_steps_the_switcher_under_it_back)
{
    Game::Dictionary dictionary;
    Game::load_dictionary(test::fixture("words/cat.txt"), dictionary, 10);
    // The first cell holds D, F, C and the third F, G, T (as in the table above).
    const auto word = cat_puzzle();
    draw(*word);
    const float top = word->cells()[0]->bounds().y;
    using Game::Switch_direction;
    struct Case {
        const char* what;
        float x;
        Switch_direction direction;
        bool hit;
        const char* text;
    };
    const Case clicks[] = {
        {"first cell back", 350.0f, Switch_direction::backward, true, "CAF"},
        {"first cell back again", 350.0f, Switch_direction::backward, true, "FAF"},
        {"first cell forward", 350.0f, Switch_direction::forward, true, "CAF"},
        {"third cell back", 440.0f, Switch_direction::backward, true, "CAT"},
        {"the fixed letter", 392.5f, Switch_direction::backward, false, "CAT"},
    };
    for (const Case& c : clicks) {
        EXPECT_EQ(word->click(c.x, top + 20.0f, c.direction), c.hit) << c.what;
        EXPECT_EQ(word->text(), c.text) << c.what;
    }
}

TEST_F(Word_test, only_the_switcher_under_the_pointer_gets_a_look_and_changes_are_reported)
{
    Game::Dictionary dictionary;
    Game::load_dictionary(test::fixture("words/cat.txt"), dictionary, 10);
    const auto word = cat_puzzle();
    draw(*word);
    const float top = word->cells()[0]->bounds().y;
    const auto& switchers = word->get_switchers();
    using GE::Highlight;
    struct Step {
        const char* what;
        float x;
        bool held;
        bool changed;
        Highlight first, third;
    };
    const Step steps[] = {
        {"the fixed letter", 392.5f, false, false, Highlight::none, Highlight::none},
        {"onto the first cell", 350.0f, false, true, Highlight::hover, Highlight::none},
        {"within the first cell", 355.0f, false, false, Highlight::hover, Highlight::none},
        {"pressed there", 355.0f, true, true, Highlight::pressed, Highlight::none},
        {"onto the third cell", 440.0f, false, true, Highlight::none, Highlight::hover},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(word->point(s.x, top + 20.0f, s.held), s.changed) << s.what;
        EXPECT_EQ(switchers[0]->highlight, s.first) << s.what;
        EXPECT_EQ(switchers[1]->highlight, s.third) << s.what;
    }
    EXPECT_TRUE(word->clear_highlights());
    EXPECT_EQ(switchers[1]->highlight, Highlight::none);
    EXPECT_FALSE(word->clear_highlights());
}

TEST_F(Word_test, plain_and_prefixed_words_show_their_text_unchanged)
{
    const auto plain = Game::make_plain_word(app->renderer, app->window, "Cat", style, font);
    EXPECT_EQ(plain->text(), "Cat");
    EXPECT_TRUE(plain->get_switchers().empty());
    const auto answer_line =
        Game::make_prefixed_word(app->renderer, app->window, "WORD:CAT", style, font, 5, SDL_Color{1, 2, 3, 4});
    EXPECT_EQ(answer_line->text(), "WORD:CAT");
    EXPECT_TRUE(answer_line->get_switchers().empty());
    EXPECT_FLOAT_EQ(answer_line->get_height(), answer_line->cells()[0]->bounds().h);
    EXPECT_GT(answer_line->get_height(), 0.0f);
}

TEST_F(Word_test, the_prefix_takes_its_own_colour_and_the_rest_the_letter_colour)
{
    constexpr SDL_Color red{255, 0, 0, 255};
    constexpr SDL_Color green{0, 255, 0, 255};
    style.letter_color = red;
    const auto line = Game::make_prefixed_word(app->renderer, app->window, "WORD:CAT", style, font, 5, green);
    draw(*line);
    for (std::size_t i = 0; i < line->cells().size(); ++i) {
        const SDL_FRect r = line->cells()[i]->bounds();
        const auto pixels = read_region(SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                                                 static_cast<int>(r.h)});
        const auto reddish = std::count_if(pixels.begin(), pixels.end(), [](SDL_Color p) { return p.r > 100; });
        const auto greenish = std::count_if(pixels.begin(), pixels.end(), [](SDL_Color p) { return p.g > 100; });
        if (i < 5) {
            EXPECT_GT(greenish, 0) << "cell " << i;
            EXPECT_EQ(reddish, 0) << "cell " << i;
        } else {
            EXPECT_GT(reddish, 0) << "cell " << i;
            EXPECT_EQ(greenish, 0) << "cell " << i;
        }
    }
}

TEST_F(Word_test, an_empty_word_has_no_height_and_draws_nothing)
{
    const auto word = Game::make_plain_word(app->renderer, app->window, "", style, font);
    EXPECT_FLOAT_EQ(word->get_height(), 0.0f);
    EXPECT_EQ(word->text(), "");
    EXPECT_FALSE(word->click(400.0f, 300.0f));
    draw(*word);
    const auto screen = read_region(SDL_Rect{0, 0, 800, 600});
    EXPECT_TRUE(std::all_of(screen.begin(), screen.end(),
                            [](SDL_Color p) { return test::same_color(p, SDL_Color{0, 0, 0, 255}); }));
}

TEST_F(Word_test, an_empty_word_list_throws_before_any_cell_is_made)
{
    const Game::Word_list none;
    answer = "OLD";
    Replayed_random random({3});
    EXPECT_THROW(puzzle(none, 1), GE::GE_runtime_error);
    EXPECT_EQ(answer, "OLD");
}

TEST_F(Word_test, drawing_a_frame_allocates_nothing)
{
    Game::Dictionary dictionary;
    Game::load_dictionary(test::fixture("words/one_per_length.txt"), dictionary, 10);
    const auto word = puzzle(dictionary[10], 8);
    draw(*word);
    test::Counting_allocations allocations;
    for (int frame = 0; frame < 3; ++frame) {
        word->draw();
        word->click(0.0f, 0.0f);
    }
    EXPECT_EQ(allocations.stop().main_thread(), 0);
}

}  // namespace
