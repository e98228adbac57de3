#include "tests/words/words_support.hpp"

#include "engine/media/resource_cache.hpp"
#include "game/rules/alphabet.hpp"
#include "game/words/glyph_switcher.hpp"
#include "game/rules/random_source.hpp"
#include "tests/support/portable.hpp"

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace words_test {

Game::Random_source& test_random()
{
    static Game::Random_source source;
    return source;
}

Replayed_random::Replayed_random(std::vector<int> values_) : values(std::move(values_))
{
    test_random().replace([this] {
        if (next >= values.size()) {
            ADD_FAILURE() << "asked for random value " << next + 1 << " of " << values.size();
            return 0;
        }
        return values[next++];
    });
}

Replayed_random::~Replayed_random() { test_random().replace({}); }

namespace {

std::string write_background(SDL_Color color)
{
    const auto file = std::filesystem::temp_directory_path() /
                      ("tu-words-background-" + std::to_string(getpid()) + ".png");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 35, 45, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    const int saved = IMG_SavePNG(surface, test::narrow(file).c_str());
    SDL_FreeSurface(surface);
    if (saved != 0)
        throw std::runtime_error(SDL_GetError());
    return file.string();
}

}  // namespace

Media_test::Media_test()
    : app(test::make_test_app(800, 600)), font("RobotoMono-Medium.ttf", 40),
      background_file(write_background(background_color))
{
}

Media_test::~Media_test()
{
    app->cache.clear_textures();
    std::error_code ignored;
    std::filesystem::remove(background_file, ignored);
}

std::vector<SDL_Color> Media_test::read_region(const SDL_Rect& r) const
{
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
    if (SDL_RenderReadPixels(app->renderer.handle, &r, SDL_PIXELFORMAT_RGBA32, pixels.data(), r.w * 4) != 0)
        ADD_FAILURE() << "SDL_RenderReadPixels: " << SDL_GetError();
    return pixels;
}

void Media_test::clear_screen() const { app->renderer.clear(); }

Game::Glyph_style Media_test::puzzle_style() const
{
    Game::Glyph_style style;
    style.letter_color = SDL_Color{220, 100, 100, 220};
    style.switcher_color = SDL_Color{0, 0, 0, 0};
    style.switcher_box = SDL_FRect{0.0f, 0.0f, 35.0f, 45.0f};
    style.spacing = 10;
    style.switcher_image = background_file;
    style.font_file = "RobotoMono-Medium.ttf";
    style.font_size = 40;
    return style;
}

std::string candidates_of(Game::Glyph_switcher& cell)
{
    std::u32string letters(1, cell.letter());
    for (cell.next_letter(); cell.letter() != letters.front() && letters.size() <= 31; cell.next_letter())
        letters += cell.letter();
    return Game::utf8_of(letters);
}

}  // namespace words_test
