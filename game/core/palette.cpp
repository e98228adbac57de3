#include "game/core/palette.hpp"

namespace Game {

Meaning_colors meaning_colors(GE::Palette palette)
{
    if (palette == GE::Palette::colour_safe)
        return Meaning_colors{SDL_Color{100, 170, 255, 255}, SDL_Color{245, 150, 40, 255}};
    return Meaning_colors{SDL_Color{140, 200, 130, 255}, SDL_Color{220, 100, 100, 255}};
}

std::map<std::string, SDL_Color> layout_colors(GE::Palette palette)
{
    if (palette == GE::Palette::standard)
        return {};
    const Meaning_colors colors = meaning_colors(palette);
    // "accent" is the lost message's colour, "warning" the attempts' when few are left.
    return {{"solved", colors.success}, {"accent", colors.failure}, {"warning", colors.failure}};
}

}  // namespace Game
