#include "engine/base/errors.hpp"
#include "engine/media/pixel_budget.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/surface.hpp"
#include "engine/media/texture.hpp"
#include "engine/widgets/label.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/portable.hpp"
#include "tests/support/scratch.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The message of the error the call raises, or "" when it raises none.
template <class Call>
std::string error_of(Call call)
{
    try {
        call();
    } catch (const GE::GE_runtime_error& e) {
        return e.what();
    }
    return "";
}

struct Budgets : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(100, 100);
    test::Scratch_folder scratch{"budgets"};
    void TearDown() override
    {
        app->cache.clear_textures();
        app->cache.clear_fonts();
    }

    // A real PNG of the given size, written by SDL_image; returns its path.
    std::string png(const std::string& name, int width, int height)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        const std::string file = (scratch / name).string();
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return file;
    }
};

TEST_F(Budgets, a_share_goes_back_when_its_last_holder_lets_go_even_after_the_budget)
{
    auto budget = std::make_unique<GE::Pixel_budget>(100);
    EXPECT_EQ(budget->largest_holder(), "");
    GE::Pixel_budget::Share first = budget->take(60, "big.png");
    ASSERT_TRUE(first);
    EXPECT_FALSE(budget->take(41)) << "past the limit";
    GE::Pixel_budget::Share second = budget->take(40, "small.png");
    ASSERT_TRUE(second) << "up to the limit";
    EXPECT_EQ(budget->used(), 100u);
    EXPECT_EQ(budget->largest_holder(), "big.png");
    GE::Pixel_budget::Share copy = first;
    first.reset();
    EXPECT_EQ(budget->used(), 100u) << "a copy still holds it";
    copy.reset();
    EXPECT_EQ(budget->used(), 40u);
    EXPECT_EQ(budget->largest_holder(), "small.png");
    budget.reset();
    second.reset();  // no budget left to give back to: nothing breaks
}

// The refusals name sizes in whole megabytes, rounded up: a byte past a megabyte is two.
TEST(Megabytes, a_count_of_bytes_is_rounded_up_to_whole_megabytes)
{
    constexpr std::size_t mb = 1024 * 1024;
    struct Case {
        std::size_t bytes;
        const char* text;
    };
    const Case cases[] = {{0, "0 MB"},           {1, "1 MB"},           {mb, "1 MB"},
                          {mb + 1, "2 MB"},      {64 * mb - 1, "64 MB"}, {64 * mb, "64 MB"},
                          {64 * mb + 1, "65 MB"}};
    for (const Case& c : cases)
        EXPECT_EQ(GE::megabytes(c.bytes), c.text) << c.bytes << " bytes";
}

// Five valid 4096 x 4096 images in place of the game's five took 408 MB. Images together have a
// budget: the one that would go past it is refused by name before it is decoded, and a texture
// holds its image's share for as long as it lives.
TEST_F(Budgets, the_image_that_would_take_the_pictures_past_their_budget_is_refused_by_name)
{
    GE::Pixel_budget budget(2u * 1024 * 1024);
    const std::string a = png("a.png", 512, 512);
    const std::string b = png("b.png", 512, 256);
    const std::string c = png("c.png", 512, 512);
    std::optional<GE::Image_surface> first(std::in_place, a);
    first.reset();
    EXPECT_EQ(budget.used(), 0u) << "without a budget nothing is counted";
    first.emplace(a, budget);
    const GE::Image_surface second(b, budget);
    EXPECT_EQ(budget.used(), 1536u * 1024);
    const std::string refused = "Cannot load the image \"" + c +
                                "\": 512 x 512 pixels would take the game's pictures past the 2 MB they may hold "
                                "together (2 MB in use, the most by \"" + a + "\")";
    EXPECT_EQ(error_of([&] { GE::Image_surface third(c, budget); }), refused);
    auto texture = std::make_shared<GE::Texture>(app->renderer, *first);
    first.reset();
    EXPECT_EQ(error_of([&] { GE::Image_surface third(c, budget); }), refused) << "the texture holds the share";
    texture.reset();
    EXPECT_EQ(error_of([&] { GE::Image_surface third(c, budget); }), "");
}

TEST_F(Budgets, the_texture_cache_counts_every_image_against_one_budget)
{
    GE::Resource_cache& cache = app->cache;
    ASSERT_EQ(cache.image_budget().used(), 0u) << "another test left a texture behind";
    EXPECT_EQ(cache.image_budget().limit(), 64u * 1024 * 1024);
    const std::string largest = png("largest.png", 4096, 4096);
    const std::string tiny = png("tiny.png", 1, 1);
    ASSERT_NE(cache.get_texture(app->renderer, largest), nullptr);
    EXPECT_EQ(error_of([&] { cache.get_texture(app->renderer, tiny); }),
              "Cannot load the image \"" + tiny +
                  "\": 1 x 1 pixels would take the game's pictures past the 64 MB they may hold together (64 MB in "
                  "use, the most by \"" + largest + "\")");
    cache.clear_textures();
    EXPECT_EQ(cache.image_budget().used(), 0u);
    EXPECT_NE(cache.get_texture(app->renderer, tiny), nullptr);
}

// Ten labels of 200 characters at size 400 took 1.2 GB. A text is measured before it is rendered:
// one more than 8192 pixels a side is refused, naming the font, and all rendered texts together
// have a budget, given back when their textures go.
TEST_F(Budgets, a_text_beyond_8192_pixels_a_side_or_past_the_text_budget_is_refused_naming_the_font)
{
    const auto font = app->cache.get_font("RobotoMono-Medium.ttf", 400);
    const SDL_Color white{255, 255, 255, 255};
    const std::string wide = "Cannot render the text \"WWWWWWWWWWWWWWWWWWWWWWWW...\" in the font \"RobotoMono-Medium.ttf\" at "
                             "size 400: ";
    const std::string error = error_of([&] { GE::Text_surface text(*font, std::string(200, 'W'), white, app->cache.text_budget()); });
    EXPECT_EQ(error.rfind(wide, 0), 0u) << error;
    EXPECT_NE(error.find(" pixels, more than the 8192 a side a text can have"), std::string::npos) << error;
    EXPECT_EQ(error_of([&] { GE::Text_surface text(*font, std::string(26, 'W'), white, app->cache.text_budget()); }), "")
        << "26 characters are about 6300 pixels wide";

    const SDL_Point size = GE::measure_text(*font, "Hello");
    const std::size_t one = GE::picture_bytes(static_cast<std::size_t>(size.x), static_cast<std::size_t>(size.y));
    GE::Pixel_budget budget(3 * one);
    std::vector<std::shared_ptr<GE::Texture>> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(std::make_shared<GE::Texture>(app->renderer, GE::Text_surface(*font, "Hello", white, budget)));
    const std::string past = "Cannot render the text \"Hello\" in the font \"RobotoMono-Medium.ttf\" at size 400: it "
                             "would take the rendered texts past the " +
                             GE::megabytes(3 * one) + " they may hold together";
    EXPECT_EQ(error_of([&] { GE::Text_surface text(*font, "Hello", white, budget); }), past);
    shown.pop_back();
    EXPECT_EQ(error_of([&] { GE::Text_surface text(*font, "Hello", white, budget); }), "");

    // Labels count against the cache's text budget while they live.
    const std::size_t before = app->cache.text_budget().used();
    auto label = std::make_shared<GE::Label>(app->renderer, "l", font, white, "Hello");
    EXPECT_EQ(app->cache.text_budget().used(), before + one);
    label.reset();
    EXPECT_EQ(app->cache.text_budget().used(), before);
}

// 400 font sizes took 298 MB. At most 32 fonts are open: fonts no one holds are closed to make
// room, and when all are held the next one is refused, naming the file and the size.
TEST_F(Budgets, at_most_32_fonts_are_open_and_unused_ones_make_room)
{
    GE::Resource_cache& cache = app->cache;
    cache.clear_fonts();
    std::vector<std::shared_ptr<GE::Font>> held;
    for (int size = 10; size < 42; ++size)
        held.push_back(cache.get_font("RobotoMono-Medium.ttf", size));
    EXPECT_EQ(error_of([&] { cache.get_font("RobotoMono-Medium.ttf", 42); }),
              "Cannot load the font \"RobotoMono-Medium.ttf\" at size 42: more than 32 fonts and sizes would be "
              "open at once");
    EXPECT_EQ(cache.get_font("RobotoMono-Medium.ttf", 10), held.front()) << "an open font is still found";
    const std::weak_ptr<GE::Font> released = held.back();
    held.pop_back();
    EXPECT_NE(cache.get_font("RobotoMono-Medium.ttf", 42), nullptr);
    EXPECT_TRUE(released.expired()) << "the font no one held was closed to make room";
}

}  // namespace
