#include "engine/widgets/stack_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A child with a size and nothing to draw.
class Block : public GE::Display_object {
public:
    Block(float x_, float y_, float w, float h) : GE::Display_object("", SDL_FRect{x_, y_, w, h}) {}
    void draw(float, float) override {}
};

std::shared_ptr<Block> block(float x, float y, float w, float h) { return std::make_shared<Block>(x, y, w, h); }

TEST(Stack_panel, places_each_child_after_the_previous_ones_once)
{
    struct Case {
        std::string name;
        GE::Orientation orientation;
        int offset;
        std::vector<SDL_FRect> children;  // as they are before adding
        std::vector<SDL_FPoint> placed;
        float extent;  // along the stacking axis
    };
    const std::vector<Case> cases{
        {"vertical, the first child lands at 0 whatever its y", GE::Orientation::vertical, 10,
         {{7, 33, 5, 50}, {8, 0, 5, 30}, {9, -4, 5, 40}},
         {{7, 0}, {8, 60}, {9, 100}}, 140.0f},
        {"horizontal keeps each y", GE::Orientation::horizontal, 5,
         {{12, 3, 20, 1}, {0, 9, 30, 1}, {0, 12, 40, 1}},
         {{0, 3}, {25, 9}, {60, 12}}, 100.0f},
        {"a negative offset overlaps", GE::Orientation::vertical, -5,
         {{0, 0, 1, 20}, {0, 0, 1, 20}, {0, 0, 1, 20}},
         {{0, 0}, {0, 15}, {0, 30}}, 50.0f},
    };
    for (const auto& c : cases) {
        const auto panel = std::make_shared<GE::Stack_panel>("panel", c.orientation, c.offset);
        panel->init();
        for (const auto& r : c.children)
            panel->add_child(block(r.x, r.y, r.w, r.h));
        ASSERT_EQ(panel->get_children().size(), c.placed.size()) << c.name;
        for (std::size_t i = 0; i < c.placed.size(); ++i) {
            EXPECT_FLOAT_EQ(panel->get_children()[i]->x, c.placed[i].x) << c.name << ", child " << i;
            EXPECT_FLOAT_EQ(panel->get_children()[i]->y, c.placed[i].y) << c.name << ", child " << i;
            EXPECT_EQ(panel->get_children()[i]->parent.lock(), panel) << c.name;
        }
        const bool vertical = c.orientation == GE::Orientation::vertical;
        EXPECT_FLOAT_EQ(vertical ? panel->get_height() : panel->get_width(), c.extent) << c.name;
    }
}

TEST(Stack_panel, removal_leaves_a_gap_and_later_children_go_after_the_rest)
{
    const auto panel = std::make_shared<GE::Stack_panel>("panel", GE::Orientation::vertical, 10);
    const auto a = block(0, 0, 1, 50);
    const auto b = block(0, 0, 1, 30);
    const auto c = block(0, 0, 1, 40);
    for (const auto& child : {a, b, c})
        panel->add_child(child);

    panel->remove_child(b);
    EXPECT_FLOAT_EQ(c->y, 100.0f);
    EXPECT_FLOAT_EQ(panel->get_height(), 140.0f);

    // Replacing the last child puts the new one where the old one was.
    panel->remove_child(c);
    const auto d = block(0, 0, 1, 20);
    panel->add_child(d);
    EXPECT_FLOAT_EQ(d->y, 60.0f);

    // Growing a child later moves nothing.
    a->height = 500.0f;
    EXPECT_FLOAT_EQ(d->y, 60.0f);
}

TEST(Stack_panel, adding_without_a_shared_owner_raises_and_moves_nothing)
{
    GE::Stack_panel panel("panel", GE::Orientation::vertical, 10);
    const auto child = block(0, 25, 1, 1);
    EXPECT_THROW(panel.add_child(child), std::bad_weak_ptr);
    EXPECT_TRUE(panel.get_children().empty());
    EXPECT_FLOAT_EQ(child->y, 25.0f);
}

// A row that would reach past its width goes on in a new row one offset below the tallest of the
// row before; each child keeps its own y within its row, also when the row is packed again.
TEST(Stack_panel, a_horizontal_panel_with_a_row_width_goes_on_in_new_rows)
{
    auto panel = std::make_shared<GE::Stack_panel>("row", GE::Orientation::horizontal, 10);
    panel->set_row_width(100.0f);
    const std::vector<std::shared_ptr<Block>> children{block(0, 0, 40, 20), block(0, 3, 50, 30),
                                                       block(0, 0, 60, 20), block(0, 0, 100, 10),
                                                       block(0, 2, 30, 10)};
    // 40 + 10 + 50 = 100 fits exactly; 60 more does not, nor does 100 after 60.
    const std::vector<SDL_FPoint> placed{{0, 0}, {50, 3}, {0, 43}, {0, 73}, {0, 95}};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first packing" : "packed again");
        panel->remove_children();
        for (const auto& child : children)
            panel->add_child(child);
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_FLOAT_EQ(children[i]->get_x(), placed[i].x) << i;
            EXPECT_FLOAT_EQ(children[i]->get_y(), placed[i].y) << i;
        }
        EXPECT_FLOAT_EQ(panel->get_width(), 100.0f);
        EXPECT_FLOAT_EQ(panel->get_height(), 105.0f);
    }
    // Without the last two the rows close up again.
    panel->remove_children();
    for (std::size_t i = 0; i < 2; ++i)
        panel->add_child(children[i]);
    EXPECT_FLOAT_EQ(children[1]->get_y(), 3.0f);
    EXPECT_FLOAT_EQ(panel->get_height(), 33.0f);
}

}  // namespace
