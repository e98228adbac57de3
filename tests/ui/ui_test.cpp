#include "engine/ui/ui.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/widgets/sprite.hpp"
#include "tests/support/media_environment.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct UI_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(800, 600);
    std::shared_ptr<GE::UI> screen = std::make_shared<GE::UI>(&app->renderer, &app->window);

    void SetUp() override { app->add_child(screen); }
    // Cached textures belong to this test's renderer, which goes with the app.
    void TearDown() override { app->cache.clear_textures(); }
    std::shared_ptr<GE::Sprite> add_sprite(const SDL_FRect& rect, GE::Horizontal_align h, GE::Vertical_align v)
    {
        auto sprite = GE::make_sprite(app->cache.get_texture(app->renderer, "button.png"), rect);
        sprite->horizontal_align = h;
        sprite->vertical_align = v;
        screen->add_child(sprite);
        return sprite;
    }
};

TEST_F(UI_test, size_is_the_window_size_at_the_moment_of_asking)
{
    EXPECT_FLOAT_EQ(screen->get_width(), 800.0f);
    EXPECT_FLOAT_EQ(screen->get_height(), 600.0f);

    // A child far larger than the window changes nothing.
    add_sprite(SDL_FRect{-50.0f, 0.0f, 2000.0f, 1500.0f}, GE::Horizontal_align::left, GE::Vertical_align::top);
    app->window.width = 1024;
    app->window.height = 768;
    EXPECT_FLOAT_EQ(screen->get_width(), 1024.0f);
    EXPECT_FLOAT_EQ(screen->get_height(), 768.0f);

    app->window.set_size(640, 480);
    EXPECT_FLOAT_EQ(screen->get_width(), 640.0f);
    EXPECT_FLOAT_EQ(screen->get_height(), 480.0f);
}

TEST_F(UI_test, aligned_children_follow_the_window_without_a_rebuild)
{
    using H = GE::Horizontal_align;
    using V = GE::Vertical_align;
    const auto centred = add_sprite(SDL_FRect{0.0f, 0.0f, 100.0f, 50.0f}, H::center, V::center);
    const auto corner = add_sprite(SDL_FRect{-10.0f, -20.0f, 100.0f, 50.0f}, H::right, V::bottom);

    const SDL_FRect before = centred->absolute_rect();
    EXPECT_FLOAT_EQ(before.x, 350.0f);
    EXPECT_FLOAT_EQ(before.y, 275.0f);
    EXPECT_FLOAT_EQ(corner->absolute_rect().x, 690.0f);
    EXPECT_FLOAT_EQ(corner->absolute_rect().y, 530.0f);

    app->window.set_size(1024, 768);
    const SDL_FRect after = centred->absolute_rect();
    EXPECT_FLOAT_EQ(after.x, 462.0f);
    EXPECT_FLOAT_EQ(after.y, 359.0f);
    EXPECT_FLOAT_EQ(after.w, 100.0f);
    EXPECT_FLOAT_EQ(after.h, 50.0f);
    EXPECT_FLOAT_EQ(corner->absolute_rect().x, 914.0f);
    EXPECT_FLOAT_EQ(corner->absolute_rect().y, 698.0f);
}

}  // namespace
