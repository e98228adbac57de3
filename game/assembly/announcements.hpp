#pragma once

#include "game/core/screen.hpp"

#include <memory>
#include <string>

namespace GE {
class Display_object;
}

namespace Game {

class Run;
class Word;

// What the screen reader says for a screen coming up: its name.
std::string screen_announcement(Screen screen);
// A focused control: a button's caption and its kind ("Play, button"), else its id.
std::string control_announcement(const GE::Display_object& control);
// The cells while a word is played, the focused one counted among all: "F, O, R - cell 2 of 3,
// 19 attempts" (an em dash in the text); without a focused cell only the letters and attempts.
std::string cells_announcement(const Word& puzzle, const Run& run);
// A result: the solved word with the score (and a level reached, a best passed), or the lost
// word's answer.
std::string result_announcement(const Run& run, bool best_passed);

}  // namespace Game
