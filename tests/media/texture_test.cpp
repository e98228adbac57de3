#include "engine/media/texture.hpp"

#include "engine/media/surface.hpp"
#include "tests/support/media_environment.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int size = 64;

struct Texture_test : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(size, size);
    SDL_Renderer* renderer = app->renderer.handle;

    // Draws the texture stretched over the whole target on a mid-grey background, blended, and
    // reads every pixel back.
    std::vector<Uint8> drawn(SDL_Texture* texture)
    {
        SDL_SetRenderDrawColor(renderer, 90, 120, 150, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopyF(renderer, texture, nullptr, nullptr);
        std::vector<Uint8> pixels(size * size * 4);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size * 4), 0);
        return pixels;
    }

    Uint32 preferred() const
    {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        return info.texture_formats[0];
    }
};

int largest_difference(const std::vector<Uint8>& a, const std::vector<Uint8>& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

TEST_F(Texture_test, images_take_the_renderers_format_and_draw_as_before)
{
    for (const std::string file : {"image.png", "triangle.png", "button.png", "panel.png"}) {
        const GE::Image_surface image(file);
        ASSERT_NE(image.get()->format->format, preferred()) << file << " needs no conversion: the test shows nothing";
        const GE::Texture texture(app->renderer, image);
        Uint32 format = 0;
        SDL_QueryTexture(texture.get_texture(), &format, nullptr, nullptr, nullptr);
        EXPECT_EQ(format, preferred()) << file;
        EXPECT_EQ(texture.get_width(), image.get()->w);
        // What SDL makes of the unconverted picture, the way the game drew it before.
        SDL_Texture* direct = SDL_CreateTextureFromSurface(renderer, image.get());
        ASSERT_NE(direct, nullptr);
        EXPECT_LE(largest_difference(drawn(texture.get_texture()), drawn(direct)), 2) << file;
        SDL_DestroyTexture(direct);
    }
}

// A surface without alpha stays opaque; a colour key still makes its pixels transparent.
TEST_F(Texture_test, opaque_and_colour_keyed_surfaces_keep_their_look)
{
    struct Case {
        bool keyed;
        SDL_Color expected;
    };
    for (const Case c : {Case{false, SDL_Color{200, 10, 30, 255}}, Case{true, SDL_Color{90, 120, 150, 255}}}) {
        SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
        ASSERT_NE(raw, nullptr);
        const Uint32 red = SDL_MapRGB(raw->format, 200, 10, 30);
        SDL_FillRect(raw, nullptr, red);
        if (c.keyed)
            SDL_SetColorKey(raw, SDL_TRUE, red);
        const GE::Surface surface(raw);
        const GE::Texture texture(app->renderer, surface);
        const std::vector<Uint8> pixels = drawn(texture.get_texture());
        const SDL_Color seen{pixels[0], pixels[1], pixels[2], pixels[3]};
        EXPECT_TRUE(test::same_color(seen, c.expected)) << (c.keyed ? "keyed " : "opaque ") << test::to_string(seen);
    }
}

}  // namespace
