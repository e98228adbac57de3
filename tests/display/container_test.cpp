#include "engine/display/display_object_container.hpp"
#include "tests/support/display_probes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using GE::Display_object;
using GE::Display_object_container;

using test::Probe;
using test::Sized_container;

std::vector<std::string> ids(const Display_object_container& c)
{
    std::vector<std::string> out;
    for (const auto& child : c.get_children())
        out.push_back(child->id);
    return out;
}

struct Container_test : ::testing::Test {
    std::vector<std::string> log;
    std::shared_ptr<Display_object_container> box = std::make_shared<Display_object_container>();
    std::shared_ptr<Probe> add(const std::string& name, int layer, SDL_FRect r = {})
    {
        auto p = std::make_shared<Probe>(name, r, &log);
        p->layer = layer;
        box->add_child(p);
        return p;
    }
};

TEST_F(Container_test, draws_by_layer_and_leaves_the_list_sorted)
{
    add("a", 0);
    add("b", 2);
    add("c", 1);
    box->draw();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(ids(*box), (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(Container_test, equal_layers_keep_their_order_in_every_frame)
{
    for (int i = 0; i < 40; ++i)
        add("p" + std::to_string(i), i % 3 == 0 ? 1 : 0);
    std::vector<std::string> expected;
    for (int layer : {0, 1})
        for (int i = 0; i < 40; ++i)
            if ((i % 3 == 0 ? 1 : 0) == layer)
                expected.push_back("p" + std::to_string(i));
    for (int frame = 0; frame < 3; ++frame) {
        log.clear();
        box->draw();
        EXPECT_EQ(log, expected) << "frame " << frame;
    }
}

TEST_F(Container_test, extent_of_children_is_its_size)
{
    EXPECT_FLOAT_EQ(box->get_width(), 0.0f);
    EXPECT_FLOAT_EQ(box->get_height(), 0.0f);
    add("a", 0, SDL_FRect{10.0f, 40.0f, 50.0f, 5.0f});
    add("b", 0, SDL_FRect{100.0f, 20.0f, 20.0f, 10.0f});
    EXPECT_FLOAT_EQ(box->get_width(), 110.0f);
    EXPECT_FLOAT_EQ(box->get_height(), 25.0f);
}

TEST_F(Container_test, centred_container_hands_its_absolute_position_to_children)
{
    auto screen = std::make_shared<Sized_container>();
    box->x = 100.0f;
    box->horizontal_align = GE::Horizontal_align::center;
    screen->add_child(box);
    auto child = add("a", 0, SDL_FRect{0.0f, 0.0f, 200.0f, 10.0f});
    screen->draw();
    EXPECT_FLOAT_EQ(child->parent_x, 400.0f);
    EXPECT_FLOAT_EQ(child->parent_y, 0.0f);
}

TEST(Container, add_child_without_a_shared_owner_throws_and_adds_nothing)
{
    Display_object_container orphan;
    std::vector<std::string> log;
    auto child = std::make_shared<Probe>("a", SDL_FRect{}, &log);
    EXPECT_THROW(orphan.add_child(child), std::bad_weak_ptr);
    EXPECT_TRUE(orphan.get_children().empty());
    EXPECT_TRUE(child->parent.expired());
}

TEST_F(Container_test, the_same_child_twice_is_drawn_twice_and_removed_at_once)
{
    auto a = add("a", 0);
    box->add_child(a);
    box->draw();
    EXPECT_EQ(log.size(), 2u);
    box->remove_child(a);
    EXPECT_TRUE(box->get_children().empty());
    EXPECT_TRUE(a->parent.expired());
}

TEST_F(Container_test, removal_keeps_order_and_clears_parents)
{
    auto a = add("a", 0);
    auto b = add("b", 0);
    auto c = add("c", 0);
    box->remove_child(b);
    EXPECT_EQ(ids(*box), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(b->parent.expired());

    // Removing an object that is not a child only clears its parent.
    auto other = std::make_shared<Display_object_container>();
    auto stranger = std::make_shared<Probe>("s", SDL_FRect{}, &log);
    other->add_child(stranger);
    box->remove_child(stranger);
    EXPECT_EQ(ids(*box), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(stranger->parent.expired());

    // Removing through a reference into the list itself.
    box->remove_child(box->get_children().front());
    EXPECT_EQ(ids(*box), (std::vector<std::string>{"c"}));

    box->remove_children();
    EXPECT_TRUE(box->get_children().empty());
    EXPECT_TRUE(c->parent.expired());
    log.clear();
    box->draw();
    EXPECT_TRUE(log.empty());
}

TEST_F(Container_test, get_child_finds_the_first_direct_child_by_exact_id)
{
    auto first = add("dup", 5);
    auto second = add("dup", 1);
    auto inner = std::make_shared<Display_object_container>();
    inner->id = "inner";
    box->add_child(inner);
    inner->add_child(std::make_shared<Probe>("deep", SDL_FRect{}, &log));

    EXPECT_EQ(box->get_child("dup"), first);
    box->draw();  // sorts: the lower layer comes first now
    EXPECT_EQ(box->get_child("dup"), second);
    EXPECT_EQ(box->get_child("Dup"), nullptr);
    EXPECT_EQ(box->get_child("deep"), nullptr);
    EXPECT_EQ(box->get_child("missing"), nullptr);
    EXPECT_EQ(box->get_child_as<Display_object_container>("inner"), inner);
    EXPECT_EQ(box->get_child_as<Display_object_container>("dup"), nullptr);
}

}  // namespace
