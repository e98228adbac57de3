#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/sprite.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/widgets/pictures.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Sprite_label_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(200, 100);
    SDL_Renderer* handle = app->renderer.handle;
    std::shared_ptr<GE::Font> font = app->cache.get_font("RobotoMono-Medium.ttf", 22);

    void TearDown() override { app->cache.clear_textures(); }
};

TEST_F(Sprite_label_test, a_sprite_stretches_the_whole_texture_over_its_rectangle)
{
    const auto texture = test::two_tone_texture(app->renderer, 16, 9, test::red, test::blue);
    app->add_child(GE::make_sprite(texture, SDL_FRect{10.0f, 10.0f, 100.0f, 40.0f}));
    app->draw_without_present();
    // The left half of the 16 x 9 picture covers columns 10 to 59, the right half 60 to 109.
    test::expect_pixels(handle,
                        {{10, 10, test::red},
                         {57, 49, test::red},
                         {63, 10, test::blue},
                         {109, 49, test::blue},
                         {110, 30, test::black},
                         {30, 50, test::black},
                         {9, 30, test::black},
                         {30, 9, test::black}},
                        "stretched sprite");
    EXPECT_EQ(texture->get_width(), 16);
    EXPECT_EQ(texture->get_height(), 9);
}

TEST_F(Sprite_label_test, a_sprite_position_is_truncated_toward_zero)
{
    struct Case {
        float x;
        int first_column;
    };
    const std::vector<Case> cases{{10.7f, 10}, {-0.5f, 0}, {20.2f, 20}};
    const auto texture = test::solid_texture(app->renderer, 4, 4, test::green);
    for (const auto& c : cases) {
        const auto sprite = GE::make_sprite(texture, SDL_FRect{c.x, 20.0f, 4.0f, 4.0f});
        app->add_child(sprite);
        app->draw_without_present();
        const std::string context = "x = " + std::to_string(c.x);
        const int last = c.first_column + 3;
        test::expect_pixels(handle, {{c.first_column, 21, test::green}, {last, 21, test::green},
                                     {last + 1, 21, test::black}},
                            context);
        if (c.first_column > 0)
            test::expect_pixels(handle, {{c.first_column - 1, 21, test::black}}, context);
        app->remove_children();
    }
}

TEST_F(Sprite_label_test, hidden_sprites_and_labels_draw_nothing)
{
    const auto sprite = GE::make_sprite(test::solid_texture(app->renderer, 4, 4, test::green),
                                        SDL_FRect{10.0f, 10.0f, 50.0f, 50.0f});
    const auto label = std::make_shared<GE::Label>(app->renderer, "hidden", font, test::white, "Hidden");
    label->set_x(100.0f);
    sprite->visible = false;
    label->visible = false;
    app->add_child(sprite);
    app->add_child(label);
    app->draw_without_present();
    EXPECT_EQ(test::count_not(handle, SDL_Rect{0, 0, 200, 100}, test::black), 0);
}

TEST_F(Sprite_label_test, a_label_is_as_large_as_its_rendered_text)
{
    const auto label = std::make_shared<GE::Label>(app->renderer, "score", font, test::white, "Score: 12");
    int w = 0;
    int h = 0;
    ASSERT_EQ(TTF_SizeText(font->get(), "Score: 12", &w, &h), 0);
    EXPECT_FLOAT_EQ(label->width, static_cast<float>(w));
    EXPECT_FLOAT_EQ(label->height, static_cast<float>(h));
    EXPECT_EQ(label->get_texture()->get_width(), w);
    EXPECT_EQ(label->get_texture()->get_height(), h);
    EXPECT_FLOAT_EQ(label->x, 0.0f);
    EXPECT_FLOAT_EQ(label->y, 0.0f);
    EXPECT_EQ(label->id, "score");
    EXPECT_EQ(label->get_text(), "Score: 12");
    EXPECT_EQ(label->get_font(), font);

    app->add_child(label);
    app->draw_without_present();
    EXPECT_GT(test::count_not(handle, SDL_Rect{0, 0, w, h}, test::black), 0);
    EXPECT_EQ(test::count_not(handle, SDL_Rect{w, 0, 200 - w, 100}, test::black), 0);
}

// Given a room, a text wider than it wraps at its spaces: every line fits (but a word wider than
// the room, which stands whole on a line of its own), the lines are stacked one font height apart
// and centred, and the label keeps the whole text.
TEST_F(Sprite_label_test, a_label_wraps_at_its_spaces_where_the_text_is_wider_than_its_room)
{
    const auto width_of = [this](const std::string& text) {
        int w = 0;
        TTF_SizeText(font->get(), text.c_str(), &w, nullptr);
        return static_cast<float>(w);
    };
    const float line_height = static_cast<float>(TTF_FontHeight(font->get()));
    struct Case {
        const char* name;
        std::string text;
        float room;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"no room: one line", "one two three four", 0.0f, {"one two three four"}},
        {"it fits: one line", "one two", width_of("one two"), {"one two"}},
        {"one pixel short: two lines", "one two", width_of("one two") - 1.0f, {"one", "two"}},
        {"as many words as fit on each line", "one two three four", width_of("one two three"),
         {"one two three", "four"}},
        {"a long word stands whole", "a extraordinarily b", width_of("a b"), {"a", "extraordinarily", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GE::wrap_lines(*font, c.text, c.room), c.lines);
        const auto label = std::make_shared<GE::Label>(app->renderer, "note", font, test::white, c.text, c.room);
        EXPECT_EQ(label->get_text(), c.text);
        EXPECT_FLOAT_EQ(label->get_room(), c.room);
        float widest = 0.0f;
        for (const auto& line : c.lines)
            widest = std::max(widest, width_of(line));
        EXPECT_FLOAT_EQ(label->width, widest);
        EXPECT_FLOAT_EQ(label->height, line_height * static_cast<float>(c.lines.size()));
        // A new text keeps the room, so it wraps the same way.
        EXPECT_FLOAT_EQ(label->with_text(app->renderer, c.text)->height, label->height);
    }
    // Drawn: both lines show, the shorter one centred under the longer.
    const auto two = std::make_shared<GE::Label>(app->renderer, "note", font, test::white, "abcdef ab",
                                                 width_of("abcdef"));
    app->add_child(two);
    app->draw_without_present();
    const int w = static_cast<int>(two->width);
    const int h = static_cast<int>(line_height);
    const int short_w = static_cast<int>(width_of("ab"));
    const int margin = (w - short_w) / 2;
    EXPECT_GT(test::count_not(handle, SDL_Rect{0, 0, w, h}, test::black), 0) << "the first line";
    EXPECT_GT(test::count_not(handle, SDL_Rect{margin, h, short_w, h}, test::black), 0) << "the second line";
    EXPECT_EQ(test::count_not(handle, SDL_Rect{0, h, margin - 2, h}, test::black), 0) << "left of the second line";
}

// Each byte is one Latin-1 character: compare with the UTF-8 spelling of the same characters.
TEST_F(Sprite_label_test, bytes_above_127_render_as_latin_1_characters)
{
    struct Case {
        std::string latin1;
        std::string same_text_in_utf8;
    };
    const std::vector<Case> cases{
        {"caf\xe9", "caf\xc3\xa9"},                  // é
        {"caf\xc3\xa9", "caf\xc3\x83\xc2\xa9"},      // a UTF-8 é shows as two characters
        {"\xc4\xd6\xdc\xff", "\xc3\x84\xc3\x96\xc3\x9c\xc3\xbf"},
    };
    for (const auto& c : cases) {
        std::shared_ptr<GE::Label> label;
        ASSERT_NO_THROW(label = std::make_shared<GE::Label>(app->renderer, "", font, test::white, c.latin1));
        int w = 0;
        int h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font->get(), c.same_text_in_utf8.c_str(), &w, &h), 0);
        EXPECT_FLOAT_EQ(label->width, static_cast<float>(w)) << c.same_text_in_utf8;
    }
}

TEST_F(Sprite_label_test, an_empty_text_raises_sdl_error)
{
    try {
        GE::Label label(app->renderer, "empty", font, test::white, "");
        FAIL() << "an empty text made a label";
    } catch (const GE::SDL_runtime_error& e) {
        EXPECT_EQ(e.what(), std::string("TTF_RenderText_Blended: ") + SDL_GetError());
        EXPECT_STRNE(SDL_GetError(), "");
    }
}

}  // namespace
