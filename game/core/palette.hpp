#pragma once

#include "engine/persistence/settings.hpp"

#include <SDL.h>

#include <map>
#include <string>

namespace Game {

// The colours that carry a meaning, in each palette. In both, a shape carries it too: a tick
// beside a solved word, a line under the answer of a lost one.
struct Meaning_colors {
    // A solved word, the solved message, a level rise.
    SDL_Color success;
    // A lost word's answer, the lost message, the last fifth of the attempts.
    SDL_Color failure;
};

// Green and red in the standard palette; blue and orange in the colour-safe one, which stay apart
// for players who tell red from green poorly (protanopia, deuteranopia).
Meaning_colors meaning_colors(GE::Palette palette);

// The layouts' colour ids that carry a meaning, with the palette's colour for each; empty for the
// standard palette, whose colours are the layouts' own.
std::map<std::string, SDL_Color> layout_colors(GE::Palette palette);

}  // namespace Game
