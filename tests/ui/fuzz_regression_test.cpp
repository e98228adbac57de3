// Layouts the fuzzer (tests/fuzz) or its follow-up found to crash the loader, exhaust memory or
// take exponential time. A layout file is untrusted input: whatever it holds, loading and drawing
// it must end in a built screen or a GE_runtime_error, in bounded time and memory.

#include "engine/base/errors.hpp"
#include "engine/display/display_object.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/ui/layout_loader.hpp"
#include "engine/ui/ui.hpp"
#include "engine/widgets/stack_panel.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/ui/layout_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Fuzz_regression : ui_test::Layout_test {
    void TearDown() override
    {
        ui_test::Layout_test::TearDown();
        app->cache.clear_fonts();
    }
};

std::string nested_panels(int depth)
{
    std::string xml = "<ui>";
    for (int i = 0; i < depth; ++i)
        xml += "<stack_panel>";
    for (int i = 0; i < depth; ++i)
        xml += "</stack_panel>";
    return xml + "</ui>";
}

// A leaf that counts how often its container asks for its size.
class Counting_leaf : public GE::Display_object {
public:
    Counting_leaf() : GE::Display_object("leaf", SDL_FRect{0.0f, 0.0f, 10.0f, 10.0f}) {}
    float get_width() const override
    {
        ++asked;
        return width;
    }
    float get_height() const override
    {
        ++asked;
        return height;
    }
    void draw(float, float) override {}

    mutable long asked = 0;
};

// Twenty panels, each inside the last: a container's size must not ask its first child twice at
// every level, or the leaf is asked 2^20 times and drawing such a screen never finishes.
TEST_F(Fuzz_regression, nested_panels_ask_each_child_for_its_size_a_bounded_number_of_times)
{
    constexpr int depth = 20;
    load_text(nested_panels(depth));
    ASSERT_EQ(screen->get_children().size(), 1u);
    const auto outer = std::dynamic_pointer_cast<GE::Stack_panel>(screen->get_children().front());
    ASSERT_TRUE(outer);
    auto inner = outer;
    while (!inner->get_children().empty())
        inner = std::dynamic_pointer_cast<GE::Stack_panel>(inner->get_children().front());
    ASSERT_TRUE(inner);
    const auto leaf = std::make_shared<Counting_leaf>();
    inner->add_child(leaf);

    leaf->asked = 0;
    EXPECT_FLOAT_EQ(outer->get_width(), 10.0f);
    EXPECT_LE(leaf->asked, depth) << "width";
    leaf->asked = 0;
    EXPECT_FLOAT_EQ(outer->get_height(), 10.0f);
    EXPECT_LE(leaf->asked, depth) << "height";
}

// 100000 nested panels overflow the stack of the recursive build (and of the destruction of
// the tree); the loader must refuse such a file or build and release it without crashing.
TEST_F(Fuzz_regression, very_deep_nesting_does_not_overflow_the_stack)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string xml = nested_panels(100000);
    EXPECT_EXIT(
        {
            try {
                load_text(xml);
            } catch (const GE::GE_runtime_error&) {
                // Refusing the file is a fine outcome.
            }
            screen->remove_children();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Found as a fuzzer out-of-memory report: a font of 5236 points rendered the 16 letters of the
// title into a surface of 1.4 GB. One letter keeps this test cheap while the fault is there.
TEST_F(Fuzz_regression, font_size_of_thousands_of_points_is_refused)
{
    const std::string xml = R"(<ui><font id="f" file="RobotoMono-Medium.ttf" size="5236"/>
        <color id="c" r="255" g="255" b="255" a="255"/>
        <label id="title" font_id="f" color_id="c" text="T"/></ui>)";
    EXPECT_THROW(load_text(xml), GE::GE_runtime_error);
    EXPECT_TRUE(screen->get_children().empty());
}

// The picture has a faint texture, so a stretched copy matches its middle only roughly; the
// background it would otherwise show differs by 30 in every channel.
bool near(SDL_Color a, SDL_Color b)
{
    const auto close = [](Uint8 p, Uint8 q) { return std::abs(int{p} - int{q}) <= 6; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// Found as a fuzzer crash: a button 250931318 pixels wide made SDL's software renderer ask for a
// 44 GB surface when drawing its background, because that renderer scales a sprite that crosses
// the window edge into a temporary surface of the sprite's full size. When that allocation fails
// the sprite is silently not drawn. Here the request is beyond any address space, so it fails on
// every machine: the sprite, centred on the window, must either be refused by the loader or cover
// the window with its picture, whose middle shows at the window's middle.
TEST_F(Fuzz_regression, sprite_far_larger_than_the_window_is_refused_or_drawn)
{
    load_text(R"(<ui><sprite image="button_small.png" width="150" height="44"/></ui>)");
    app->draw_without_present();
    const SDL_Color middle = test::read_pixel(app->renderer.handle, 75, 22);
    ASSERT_FALSE(test::same_color(middle, app->renderer.background)) << "the picture's middle is the background";
    screen->remove_children();

    try {
        load_text(R"(<ui><sprite image="button_small.png" x="-249999600" y="-49700"
                                width="500000000" height="100000"/></ui>)");
    } catch (const GE::GE_runtime_error& e) {
        EXPECT_TRUE(screen->get_children().empty()) << e.what();
        return;
    }
    ASSERT_EQ(screen->get_children().size(), 1u);
    ASSERT_NO_THROW(app->draw_without_present());
    const SDL_Color drawn = test::read_pixel(app->renderer.handle, 400, 300);
    EXPECT_TRUE(near(drawn, middle)) << test::to_string(drawn) << " instead of about " << test::to_string(middle);
}

}  // namespace
