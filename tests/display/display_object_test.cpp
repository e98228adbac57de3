#include "engine/display/display_object_container.hpp"
#include "tests/support/display_probes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using GE::Display_object;
using GE::Display_object_container;
using GE::Horizontal_align;
using GE::Vertical_align;

using test::Probe;
using test::Sized_container;

struct Align_case {
    const char* name;
    float x;
    float width;
    Horizontal_align align;
    bool with_parent;
    float expected;
};

TEST(Display_object, absolute_x_follows_alignment)
{
    const Align_case cases[] = {
        {"centred in 800", 10.0f, 200.0f, Horizontal_align::center, true, 310.0f},
        {"right in 800", -20.0f, 200.0f, Horizontal_align::right, true, 580.0f},
        {"left in 800", 10.0f, 200.0f, Horizontal_align::left, true, 10.0f},
        {"centred without parent", 10.0f, 200.0f, Horizontal_align::center, false, 10.0f - 100.0f},
        {"right without parent", 10.0f, 200.0f, Horizontal_align::right, false, 10.0f - 200.0f},
        {"unknown value acts as left", 10.0f, 200.0f, static_cast<Horizontal_align>(7), true, 10.0f},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Sized_container>(800.0f, 600.0f);
        auto child = std::make_shared<Probe>("c", SDL_FRect{c.x, 0.0f, c.width, 10.0f});
        child->horizontal_align = c.align;
        if (c.with_parent)
            parent->add_child(child);
        EXPECT_FLOAT_EQ(child->absolute_x(0.0f), c.expected) << c.name;
        EXPECT_FLOAT_EQ(child->absolute_rect().x, c.expected) << c.name;
    }
}

TEST(Display_object, absolute_y_follows_vertical_alignment)
{
    auto parent = std::make_shared<Sized_container>(800.0f, 600.0f);
    auto child = std::make_shared<Probe>("c", SDL_FRect{0.0f, 5.0f, 10.0f, 100.0f});
    parent->add_child(child);
    child->vertical_align = Vertical_align::center;
    EXPECT_FLOAT_EQ(child->absolute_y(0.0f), 5.0f + 250.0f);
    child->vertical_align = Vertical_align::bottom;
    EXPECT_FLOAT_EQ(child->absolute_y(0.0f), 5.0f + 500.0f);
}

TEST(Display_object, absolute_rect_folds_two_levels_and_keeps_stored_size)
{
    auto root = std::make_shared<Display_object_container>();
    auto middle = std::make_shared<Display_object_container>("m", SDL_FRect{100.0f, 50.0f, 0.0f, 0.0f});
    auto leaf = std::make_shared<Probe>("leaf", SDL_FRect{5.0f, 5.0f, 30.0f, 20.0f});
    root->add_child(middle);
    middle->add_child(leaf);
    const SDL_FRect r = leaf->absolute_rect();
    EXPECT_FLOAT_EQ(r.x, 105.0f);
    EXPECT_FLOAT_EQ(r.y, 55.0f);
    EXPECT_FLOAT_EQ(r.w, 30.0f);
    EXPECT_FLOAT_EQ(r.h, 20.0f);
}

TEST(Display_object, hit_test_is_half_open_and_ignores_visibility)
{
    Probe box("box", SDL_FRect{10.0f, 10.0f, 100.0f, 40.0f});
    const struct {
        float px, py;
        bool inside;
    } points[] = {{10.0f, 10.0f, true}, {110.0f, 10.0f, false}, {10.0f, 50.0f, false},
                  {109.9f, 49.9f, true}, {9.9f, 20.0f, false}, {50.0f, 9.9f, false}};
    for (const bool visible : {true, false}) {
        box.visible = visible;
        for (const auto& p : points)
            EXPECT_EQ(box.hit_test(p.px, p.py), p.inside) << p.px << ", " << p.py << " visible " << visible;
    }
}

TEST(Display_object, zero_stored_width_is_never_hit_even_with_an_extent)
{
    auto container = std::make_shared<Display_object_container>();
    container->add_child(std::make_shared<Probe>("a", SDL_FRect{0.0f, 0.0f, 50.0f, 50.0f}));
    EXPECT_FLOAT_EQ(container->get_width(), 50.0f);
    EXPECT_FALSE(container->hit_test(10.0f, 10.0f));
}

TEST(Display_object, a_destroyed_parent_reads_as_none)
{
    auto child = std::make_shared<Probe>("c", SDL_FRect{10.0f, 0.0f, 20.0f, 10.0f});
    child->horizontal_align = Horizontal_align::center;
    {
        auto parent = std::make_shared<Sized_container>(800.0f, 600.0f);
        parent->add_child(child);
    }
    EXPECT_FLOAT_EQ(child->absolute_x(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(child->absolute_rect().x, 0.0f);
}

}  // namespace
