#include "engine/widgets/highlight.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/stack_panel.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/widgets/pictures.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using GE::Highlight;

constexpr SDL_Color grey{100, 100, 100, 255};

// The back buffer's bytes (call after drawing, before presenting).
std::vector<Uint8> read_all(SDL_Renderer* renderer, int w, int h)
{
    std::vector<Uint8> bytes(static_cast<std::size_t>(w * h * 4));
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), w * 4), 0)
        << SDL_GetError();
    return bytes;
}

int count_differences(const std::vector<Uint8>& a, const std::vector<Uint8>& b)
{
    int different = 0;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        different += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return different;
}

struct Highlight_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(400, 300);
    SDL_Renderer* handle = app->renderer.handle;
    std::shared_ptr<GE::Font> font = app->cache.get_font("RobotoCondensed-Regular.ttf", 20);
    std::string image = test::write_solid_png("button_grey.png", 20, 10, grey);

    void TearDown() override { app->cache.clear_textures(); }

    // A 100 x 40 grey button at (x, y) of the container, with a white caption.
    std::shared_ptr<GE::Button> make_button(GE::Display_object_container& owner, const std::string& id, float x,
                                            float y)
    {
        const auto caption = std::make_shared<GE::Label>(app->renderer, "", font, test::white, "Go");
        auto button = std::make_shared<GE::Button>(app->renderer, id, image, caption,
                                                   SDL_FRect{0.0f, 0.0f, 100.0f, 40.0f});
        button->init();
        button->set_x(x);
        button->set_y(y);
        owner.add_child(button);
        return button;
    }
};

TEST(Highlight_rule, the_look_follows_the_pointer_and_the_held_button)
{
    struct Case {
        bool under;
        bool held;
        Highlight look;
    };
    const Case cases[] = {{false, false, Highlight::none},
                          {false, true, Highlight::none},
                          {true, false, Highlight::hover},
                          {true, true, Highlight::pressed}};
    for (const Case& c : cases)
        EXPECT_EQ(GE::highlight_for(c.under, c.held), c.look) << "under " << c.under << ", held " << c.held;
}

TEST_F(Highlight_test, hover_lightens_pressed_darkens_and_both_ring_the_button)
{
    const auto button = make_button(*app, "go", 100.0f, 100.0f);
    // Inside: a background pixel away from the caption. The ring: 3 pixels outside the left edge.
    const int inside_x = 105, inside_y = 105, ring_x = 97, ring_y = 120;
    struct Case {
        Highlight look;
        const char* name;
    };
    SDL_Color inside[3]{};
    SDL_Color ring[3]{};
    const Case cases[] = {{Highlight::none, "none"}, {Highlight::hover, "hover"}, {Highlight::pressed, "pressed"}};
    for (int i = 0; i < 3; ++i) {
        button->highlight = cases[i].look;
        app->draw_without_present();
        inside[i] = test::read_pixel(handle, inside_x, inside_y);
        ring[i] = test::read_pixel(handle, ring_x, ring_y);
    }
    EXPECT_TRUE(test::same_color(inside[0], grey)) << test::to_string(inside[0]);
    EXPECT_TRUE(test::same_color(ring[0], test::black)) << test::to_string(ring[0]);
    EXPECT_GT(inside[1].r, inside[0].r + 10) << "hover is lighter: " << test::to_string(inside[1]);
    EXPECT_LT(inside[2].r + 10, inside[0].r) << "pressed is darker: " << test::to_string(inside[2]);
    for (int i = 1; i < 3; ++i)
        EXPECT_GT(ring[i].r, 150) << cases[i].name << " ring: " << test::to_string(ring[i]);
    // Nothing is drawn beyond the ring.
    EXPECT_TRUE(test::same_color(test::read_pixel(handle, 94, 120), test::black));
}

TEST_F(Highlight_test, pointing_sets_the_looks_of_shown_buttons_only_and_reports_changes)
{
    // A panel with a button and a plain label, and a hidden button elsewhere.
    const auto panel = std::make_shared<GE::Stack_panel>("panel", GE::Orientation::vertical, 10);
    app->add_child(panel);
    const auto button = make_button(*panel, "go", 0.0f, 0.0f);
    const auto label = std::make_shared<GE::Label>(app->renderer, "text", font, test::white, "Plain text");
    panel->add_child(label);
    const auto hidden = make_button(*app, "hidden", 250.0f, 200.0f);
    hidden->visible = false;
    const SDL_FRect text = label->absolute_rect();
    ASSERT_FALSE(button->hit_test(text.x + 2.0f, text.y + 2.0f));

    struct Step {
        const char* name;
        float x, y;
        bool held;
        bool changed;
        Highlight button_look;
    };
    const Step steps[] = {
        {"over the plain text", text.x + 2.0f, text.y + 2.0f, false, false, Highlight::none},
        {"onto the button", 50.0f, 20.0f, false, true, Highlight::hover},
        {"within the button", 60.0f, 25.0f, false, false, Highlight::hover},
        {"pressed on it", 60.0f, 25.0f, true, true, Highlight::pressed},
        {"held, off it", 150.0f, 25.0f, true, true, Highlight::none},
        {"over the hidden button", 300.0f, 220.0f, false, false, Highlight::none},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(GE::point_buttons(*app, s.x, s.y, s.held), s.changed);
        EXPECT_EQ(button->highlight, s.button_look);
        EXPECT_EQ(hidden->highlight, Highlight::none);
    }
}

TEST_F(Highlight_test, a_pointer_over_plain_text_changes_no_pixel)
{
    const auto label = std::make_shared<GE::Label>(app->renderer, "text", font, test::white, "Plain text");
    label->set_x(50.0f);
    label->set_y(50.0f);
    app->add_child(label);
    make_button(*app, "go", 200.0f, 200.0f);
    app->draw_without_present();
    const auto before = read_all(handle, 400, 300);
    EXPECT_FALSE(GE::point_buttons(*app, 60.0f, 60.0f, false));
    app->draw_without_present();
    EXPECT_EQ(count_differences(before, read_all(handle, 400, 300)), 0);

    // The same comparison sees the hover look of the button.
    EXPECT_TRUE(GE::point_buttons(*app, 250.0f, 220.0f, false));
    app->draw_without_present();
    EXPECT_GT(count_differences(before, read_all(handle, 400, 300)), 100);
}

TEST_F(Highlight_test, each_look_has_its_exact_pixels_inside_on_the_ring_and_around_it)
{
    // The 100 x 40 button covers (100, 100) to (199, 139); the ring is 2 pixels wide, 3 outside it.
    const auto button = make_button(*app, "go", 100.0f, 100.0f);
    // The fills blend over the grey picture: white at 40/255 lightens 100 to 124, black at 90/255
    // darkens it to 64. The ring, 240, 232, 214 at 230/255 over the black window, is 216, 209, 193.
    constexpr SDL_Color ring{216, 209, 193, 255};
    struct Case {
        Highlight look;
        const char* name;
        SDL_Color inside;
    };
    const Case cases[] = {{Highlight::hover, "hover", {124, 124, 124, 255}},
                          {Highlight::pressed, "pressed", {64, 64, 64, 255}}};
    for (const Case& c : cases) {
        button->highlight = c.look;
        app->draw_without_present();
        test::expect_pixels(handle,
                            {// The fill reaches every edge of the button, and only the button.
                             {100, 100, c.inside}, {199, 139, c.inside}, {105, 105, c.inside},
                             {99, 120, test::black}, {200, 120, test::black}, {150, 99, test::black},
                             // The ring on all four sides and at a corner, and nothing beyond it.
                             {97, 120, ring}, {98, 120, ring}, {150, 97, ring}, {150, 98, ring},
                             {97, 97, ring}, {202, 142, ring},
                             {96, 120, test::black}, {150, 96, test::black}, {203, 143, test::black}},
                            c.name);
    }
}

}  // namespace
