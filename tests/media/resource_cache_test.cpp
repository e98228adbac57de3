#include "engine/media/resource_cache.hpp"

#include "engine/base/errors.hpp"
#include "engine/widgets/sprite.hpp"
#include "tests/support/media_environment.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Texture_cache_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(100, 100);
    GE::Resource_cache& cache = app->cache;
    std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("tu-media-cache-" + std::to_string(getpid()));

    void SetUp() override { std::filesystem::create_directories(scratch); }
    // Cached textures belong to this test's renderer, which goes with the app.
    void TearDown() override
    {
        cache.clear_textures();
        std::filesystem::remove_all(scratch);
    }
};

// The message of the error the call raises.
template <class Call>
std::string error_of(Call call)
{
    try {
        call();
    } catch (const GE::GE_runtime_error& e) {
        return e.what();
    }
    ADD_FAILURE() << "nothing was raised";
    return "";
}

TEST_F(Texture_cache_test, one_name_is_one_texture_shared_by_its_holders)
{
    const std::shared_ptr<GE::Texture> first = cache.get_texture(app->renderer, "triangle.png");
    const long holders = first.use_count();
    const std::shared_ptr<GE::Texture> second = cache.get_texture(app->renderer, "triangle.png");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.use_count(), holders + 1);
    EXPECT_EQ(first->get_width(), 16);
    EXPECT_EQ(first->get_height(), 9);

    // Another renderer record asking for a cached name gets the texture of the first renderer.
    const GE::Renderer other{};
    EXPECT_EQ(cache.get_texture(other, "triangle.png"), first);
    EXPECT_EQ(first->get_renderer(), app->renderer.handle);
}

TEST_F(Texture_cache_test, two_spellings_of_one_path_are_two_textures)
{
    const std::shared_ptr<GE::Texture> bare = cache.get_texture(app->renderer, "triangle.png");
    const std::shared_ptr<GE::Texture> dotted = cache.get_texture(app->renderer, "./triangle.png");
    EXPECT_NE(bare, dotted);
    EXPECT_EQ(dotted->get_width(), bare->get_width());
    EXPECT_EQ(cache.get_texture(app->renderer, "./triangle.png"), dotted);
}

TEST_F(Texture_cache_test, a_missing_file_raises_caches_nothing_and_loads_once_it_exists)
{
    const std::string late = (scratch / "late_arrow.png").string();
    const std::string message = error_of([&] { cache.get_texture(app->renderer, late); });
    EXPECT_EQ(message, "Cannot load the image \"" + late +
                           "\": the file is missing, unreadable or not a regular file");
    EXPECT_FALSE(error_of([&] { cache.get_texture(app->renderer, late); }).empty()) << "still missing";

    std::filesystem::copy_file("triangle.png", late);
    const std::shared_ptr<GE::Texture> loaded = cache.get_texture(app->renderer, late);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->get_width(), 16);
}

TEST_F(Texture_cache_test, clearing_keeps_a_texture_a_sprite_still_holds)
{
    auto sprite = GE::make_sprite(cache.get_texture(app->renderer, "triangle.png"), SDL_FRect{0, 0, 16, 9});
    const std::weak_ptr<GE::Texture> watched = sprite->get_texture();
    cache.clear_textures();
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(watched.use_count(), 1);
    EXPECT_NE(cache.get_texture(app->renderer, "triangle.png"), sprite->get_texture()) << "the cache made a new one";

    app->add_child(sprite);
    EXPECT_NO_THROW(app->draw_without_present()) << "the held texture still draws";
    app->remove_children();
    sprite.reset();
    EXPECT_TRUE(watched.expired());
}

TEST(Font_cache, one_font_per_file_and_size)
{
    GE::Resource_cache cache;
    const std::shared_ptr<GE::Font> first = cache.get_font("RobotoMono-Medium.ttf", 22);
    const std::shared_ptr<GE::Font> again = cache.get_font("RobotoMono-Medium.ttf", 22);
    const std::shared_ptr<GE::Font> larger = cache.get_font("RobotoMono-Medium.ttf", 24);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, larger);
    EXPECT_NE(first->get(), larger->get());
    EXPECT_LT(TTF_FontHeight(first->get()), TTF_FontHeight(larger->get()));
}

TEST(Font_cache, an_empty_name_raises_every_time)
{
    GE::Resource_cache cache;
    EXPECT_EQ(error_of([&] { cache.get_font("", 22); }).rfind("Cannot load the font \"\": ", 0), 0u);
    // Nothing was cached: the second request tries again and fails again.
    EXPECT_FALSE(error_of([&] { cache.get_font("", 22); }).empty());
}

}  // namespace
