#include "game/words/glyph_switcher.hpp"

#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/video/window.hpp"
#include "engine/widgets/sprite.hpp"
#include "game/words/regular_glyph.hpp"

namespace Game {

Glyph_switcher::Glyph_switcher(const GE::Renderer& context_, const std::vector<char32_t>& letters, const GE::Font& font,
                               const SDL_FRect& box, const std::string& switcher_image, SDL_Color color)
    : context(&context_), switcher_box(box)
{
    if (letters.empty())
        throw GE::GE_runtime_error("A letter switcher needs at least one letter");
    candidates.reserve(letters.size());
    for (const char32_t candidate : letters)
        candidates.push_back(std::make_unique<Regular_glyph>(context_, candidate, font, color, box.x * 2.0f + box.w));
    background = context_.cache().get_texture(context_, switcher_image);
    show(0);
}

Glyph_switcher::~Glyph_switcher() = default;

char32_t Glyph_switcher::letter() const { return shown().letter(); }

SDL_FRect Glyph_switcher::bounds() const { return SDL_FRect{x, y, w, h}; }

void Glyph_switcher::set_position(float cell_x, float cell_y)
{
    x = cell_x;
    y = cell_y;
    shown().set_position(cell_x, cell_y);
}

SDL_FRect Glyph_switcher::placed_box() const
{
    return SDL_FRect{switcher_box.x + x, switcher_box.y + y, switcher_box.w, switcher_box.h};
}

void Glyph_switcher::draw()
{
    const SDL_FRect box = placed_box();
    GE::draw_texture(*background, box);
    GE::draw_highlight(*context, box, highlight);
    shown().draw();
}

void Glyph_switcher::next_letter() { show((current + 1) % static_cast<int>(candidates.size())); }

void Glyph_switcher::previous_letter()
{
    const int count = static_cast<int>(candidates.size());
    show((current + count - 1) % count);
}

void Glyph_switcher::step(Switch_direction direction)
{
    direction == Switch_direction::backward ? previous_letter() : next_letter();
}

bool Glyph_switcher::contains(float px, float py) const { return GE::contains(placed_box(), px, py); }

std::vector<char32_t> Glyph_switcher::candidate_letters() const
{
    std::vector<char32_t> letters;
    letters.reserve(candidates.size());
    for (const auto& candidate : candidates)
        letters.push_back(candidate->letter());
    return letters;
}

void Glyph_switcher::show(int index)
{
    current = index;
    // Until the next frame lays the word out again, the new letter must already sit in the cell.
    shown().set_position(x, y);
    const SDL_FRect size = shown().bounds();
    w = size.w;
    h = size.h;
}

}  // namespace Game
