#pragma once

#include "engine/widgets/label.hpp"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace GE {
class Display_object_container;
struct Renderer;
struct Window;
}  // namespace GE

namespace Game {

class Meanings;

// What a word means, shown under it after the round: "HOOF - the foot of an ungulate mammal",
// wrapped to the window and centred. Shows nothing for a word without a meaning.
class Meaning_line {
public:
    // The design size of its text at 800 x 600; it grows with the window's scale.
    static constexpr int font_size = 18;
    // The most it grows to with the player's text size: the lines share the play screen.
    static constexpr int largest_font_size = 20;

    // The word's meaning from the meanings, laid out for the window as it is now.
    void show(const GE::Renderer& renderer, const GE::Window& window, const Meanings& meanings,
              const std::string& word);
    // Lays the same word out again for the window's new size and scale.
    void lay_out(const GE::Renderer& renderer, const GE::Window& window, const Meanings& meanings);
    void clear();
    // Adds the lines to the root, centred across the window, the first line's top at `top`.
    void compose(GE::Display_object_container& root, const GE::Window& window, float top) const;
    // The word shown, upper case; empty while nothing is.
    const std::string& word() const { return shown_word; }
    const std::vector<std::shared_ptr<GE::Label>>& lines() const { return labels; }

private:
    std::string shown_word;
    std::vector<std::shared_ptr<GE::Label>> labels;
};

}  // namespace Game
