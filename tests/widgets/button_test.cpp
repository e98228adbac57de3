#include "engine/widgets/button.hpp"

#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/widgets/pictures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A label whose picture the test chooses, so where its pixels land can be checked exactly.
class Painted_label : public GE::Label {
public:
    Painted_label(const GE::Renderer& renderer, const std::shared_ptr<GE::Font>& caption_font,
                  const std::shared_ptr<GE::Texture>& picture)
        : GE::Label(renderer, "caption", caption_font, test::white, "OK")
    {
        texture = picture;
        width = static_cast<float>(picture->get_width());
        height = static_cast<float>(picture->get_height());
    }
};

struct Button_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(400, 200);
    SDL_Renderer* handle = app->renderer.handle;
    std::shared_ptr<GE::Font> font = app->cache.get_font("RobotoMono-Medium.ttf", 22);
    std::string image = test::write_solid_png("button_blue.png", 20, 10, test::blue);

    void TearDown() override { app->cache.clear_textures(); }

    // A 200 x 50 button at (100, 100) with a red caption of the given size.
    std::shared_ptr<GE::Button> add_button(int caption_width, int caption_height)
    {
        const auto caption = std::make_shared<Painted_label>(
            app->renderer, font, test::solid_texture(app->renderer, caption_width, caption_height, test::red));
        auto button = std::make_shared<GE::Button>(app->renderer, "ok", image, caption,
                                                   SDL_FRect{0.0f, 0.0f, 200.0f, 50.0f});
        button->init();
        button->set_x(100.0f);
        button->set_y(100.0f);
        app->add_child(button);
        return button;
    }
};

TEST_F(Button_test, the_caption_is_centred_on_the_extent_of_image_and_caption)
{
    // The button covers (100, 100) to (299, 149) in blue; the caption is red.
    struct Case {
        int caption_width;
        int caption_height;
        float extent_width;
        float extent_height;
        std::vector<test::Pixel> pixels;
    };
    const std::vector<Case> cases{
        // Caption at (60, 15) inside the button.
        {80, 20, 200.0f, 50.0f,
         {{160, 115, test::red}, {239, 134, test::red}, {159, 115, test::blue}, {160, 114, test::blue},
          {240, 134, test::blue}, {239, 135, test::blue}, {100, 100, test::blue}, {299, 149, test::blue}}},
        // Wider than the image: the extent is the caption's, so it starts at the button's left edge.
        {300, 20, 300.0f, 50.0f,
         {{100, 115, test::red}, {399, 134, test::red}, {99, 115, test::black}, {100, 114, test::blue},
          {350, 110, test::black}, {299, 149, test::blue}}},
        // Taller than the image: it starts at the top edge.
        {80, 70, 200.0f, 70.0f,
         {{160, 100, test::red}, {239, 169, test::red}, {159, 100, test::blue}, {160, 99, test::black},
          {240, 100, test::blue}, {160, 170, test::black}, {299, 149, test::blue}, {299, 150, test::black}}},
    };
    for (const auto& c : cases) {
        const std::string context = std::to_string(c.caption_width) + " x " + std::to_string(c.caption_height);
        const auto button = add_button(c.caption_width, c.caption_height);
        ASSERT_EQ(button->get_children().size(), 2u);
        // The background first, the caption on top of it.
        EXPECT_FALSE(std::dynamic_pointer_cast<GE::Label>(button->get_children()[0])) << context;
        EXPECT_EQ(button->get_children()[1], button->get_child("caption")) << context;
        EXPECT_FLOAT_EQ(button->get_width(), c.extent_width) << context;
        EXPECT_FLOAT_EQ(button->get_height(), c.extent_height) << context;
        app->draw_without_present();
        test::expect_pixels(handle, c.pixels, context);
        app->remove_children();
    }
}

TEST_F(Button_test, hits_use_the_stored_rectangle_not_the_extent)
{
    // The caption is wider than the image, yet only the stored 200 x 50 answers.
    const auto button = add_button(300, 20);
    struct Case {
        float x;
        float y;
        bool hit;
    };
    const std::vector<Case> cases{
        {100.0f, 100.0f, true}, {299.9f, 149.9f, true}, {300.0f, 120.0f, false}, {350.0f, 120.0f, false},
        {150.0f, 150.0f, false}, {99.9f, 120.0f, false}, {150.0f, 99.9f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(button->hit_test(c.x, c.y), c.hit) << "(" << c.x << ", " << c.y << ")";
}

TEST_F(Button_test, buttons_from_one_image_share_its_texture)
{
    const auto first = add_button(80, 20);
    const auto second = add_button(40, 10);
    const auto first_background = first->get_child_as<GE::Sprite>("");
    const auto second_background = second->get_child_as<GE::Sprite>("");
    ASSERT_TRUE(first_background && second_background);
    EXPECT_EQ(first_background->get_texture(), second_background->get_texture());
    EXPECT_EQ(first_background->get_texture(), app->cache.get_texture(app->renderer, image));
    // The background covers the button's own rectangle, not the picture's 20 x 10.
    EXPECT_FLOAT_EQ(first_background->width, 200.0f);
    EXPECT_FLOAT_EQ(first_background->height, 50.0f);
}

TEST_F(Button_test, a_missing_image_raises_an_error_naming_it)
{
    const auto caption = std::make_shared<GE::Label>(app->renderer, "caption", font, test::white, "OK");
    try {
        GE::Button button(app->renderer, "ok", "no_such_button.png", caption, SDL_FRect{0.0f, 0.0f, 10.0f, 10.0f});
        FAIL() << "a button was made without its image";
    } catch (const GE::GE_runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot load the image \"no_such_button.png\": the file is missing, unreadable or not a "
                               "regular file");
    }
}

// Told to fit its caption, a button takes the caption's size plus the padding where that is larger
// than its own, never less, and draws its picture at exactly that size: stretched once per size and
// shared by every button of that size, the cache's own picture where the size is the picture's.
TEST_F(Button_test, a_button_fitting_its_caption_grows_and_draws_its_picture_at_its_size)
{
    const auto pictures = std::make_shared<GE::Stretched_pictures>();
    struct Case {
        const char* name;
        int caption_width;
        int caption_height;
        float width;
        float height;
    };
    const std::vector<Case> cases{
        {"a small caption keeps the size", 80, 20, 200.0f, 50.0f},
        {"a wide caption widens it", 260, 20, 280.0f, 50.0f},
        {"a tall caption heightens it", 80, 60, 200.0f, 64.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app->remove_children();
        const auto button = add_button(c.caption_width, c.caption_height);
        button->fit_caption(SDL_FPoint{10.0f, 2.0f}, pictures);
        EXPECT_FLOAT_EQ(button->width, c.width);
        EXPECT_FLOAT_EQ(button->height, c.height);
        const auto background = button->get_child_as<GE::Sprite>("");
        ASSERT_TRUE(background);
        EXPECT_EQ(background->get_texture()->get_width(), static_cast<int>(c.width));
        EXPECT_EQ(background->get_texture()->get_height(), static_cast<int>(c.height));
        app->draw_without_present();
        // The picture reaches the new right and bottom edges, the caption stays centred on it.
        const int right = 100 + static_cast<int>(c.width) - 1;
        const int bottom = 100 + static_cast<int>(c.height) - 1;
        EXPECT_TRUE(test::same_color(test::read_pixel(handle, right, bottom), test::blue));
        EXPECT_TRUE(test::same_color(test::read_pixel(handle, right + 1, bottom), test::black));
        EXPECT_TRUE(test::same_color(test::read_pixel(handle, 100 + static_cast<int>(c.width) / 2, 100 + static_cast<int>(c.height) / 2), test::red));
        EXPECT_TRUE(button->hit_test(static_cast<float>(right), static_cast<float>(bottom)));
    }
    // One stretched copy for one size; the picture's own size is the cache's texture.
    const auto first = add_button(80, 20);
    const auto second = add_button(80, 20);
    first->fit_caption(SDL_FPoint{10.0f, 2.0f}, pictures);
    second->fit_caption(SDL_FPoint{10.0f, 2.0f}, pictures);
    EXPECT_EQ(first->get_child_as<GE::Sprite>("")->get_texture(), second->get_child_as<GE::Sprite>("")->get_texture());
    EXPECT_EQ(pictures->get(app->renderer, image, 20, 10), app->cache.get_texture(app->renderer, image));
    // A longer caption later grows it again.
    first->set_label(std::make_shared<Painted_label>(app->renderer, font,
                                                     test::solid_texture(app->renderer, 300, 20, test::red)));
    EXPECT_FLOAT_EQ(first->width, 320.0f);
    EXPECT_EQ(first->get_child_as<GE::Sprite>("")->get_texture()->get_width(), 320);
}

}  // namespace
