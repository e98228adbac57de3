#include "tests/widgets/pictures.hpp"

#include "engine/media/surface.hpp"
#include "tests/support/media_environment.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace test {

namespace {

// Null when SDL cannot make the surface; GE::Surface then throws naming the call.
SDL_Surface* two_tone_surface(int width, int height, SDL_Color left, SDL_Color right)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    const SDL_Rect left_half{0, 0, width / 2, height};
    const SDL_Rect right_half{width / 2, 0, width - width / 2, height};
    SDL_FillRect(s, &left_half, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &right_half, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    return s;
}

std::filesystem::path scratch_folder()
{
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("tu-widgets-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

// The scratch folder goes with the process.
struct Scratch_cleanup {
    ~Scratch_cleanup()
    {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("tu-widgets-" + std::to_string(getpid())),
                                    ignored);
    }
} const cleanup;

}  // namespace

std::shared_ptr<GE::Texture> two_tone_texture(const GE::Renderer& renderer, int width, int height, SDL_Color left,
                                              SDL_Color right)
{
    const GE::Surface surface(two_tone_surface(width, height, left, right), "SDL_CreateRGBSurfaceWithFormat");
    return std::make_shared<GE::Texture>(renderer, surface);
}

std::shared_ptr<GE::Texture> solid_texture(const GE::Renderer& renderer, int width, int height, SDL_Color color)
{
    return two_tone_texture(renderer, width, height, color, color);
}

std::string write_solid_png(const std::string& name, int width, int height, SDL_Color color)
{
    const auto path = (scratch_folder() / name).string();
    const GE::Surface surface(two_tone_surface(width, height, color, color), "SDL_CreateRGBSurfaceWithFormat");
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        ADD_FAILURE() << "IMG_SavePNG " << path << ": " << SDL_GetError();
    return path;
}

void expect_pixels(SDL_Renderer* renderer, const std::vector<Pixel>& pixels, const std::string& context)
{
    for (const auto& p : pixels) {
        const SDL_Color seen = read_pixel(renderer, p.x, p.y);
        EXPECT_TRUE(same_color(seen, p.expected)) << context << " at (" << p.x << ", " << p.y << "): expected "
                                                  << to_string(p.expected) << ", got " << to_string(seen);
    }
}

int count_not(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Color color)
{
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (!same_color(read_pixel(renderer, x, y), color))
                ++count;
    return count;
}

}  // namespace test
