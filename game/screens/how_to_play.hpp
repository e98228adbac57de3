#pragma once

#include "engine/ui/ui.hpp"
#include "game/core/sounds.hpp"
#include "game/screens/menu_screen.hpp"
#include "game/words/glyph_style.hpp"
#include "game/words/word.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace Game {

// A page on how the game is played: the layout's lines of text around a small example row of
// letter cells, drawn in the puzzle's own style where the layout's "example_row" stands, and a
// "back" button inside "buttons_panel".
class How_to_play : public Menu_screen {
public:
    // puzzle_style is the 800 x 600 design's; the example follows the window's scale.
    How_to_play(GE::Renderer* renderer, GE::Window* window, Sounds sounds, const std::string& layout_file,
                const Glyph_style& puzzle_style);

    // Builds the layout and the example; throws when it lacks "buttons_panel", "back" or
    // "example_row".
    void init() override;
    // Builds the whole page again for the window's size.
    void refresh() override;
    // The example row is drawn over the layout's place for it.
    void draw(float parent_x, float parent_y) override;
    using GE::UI::draw;

    Choices on_click(const Run& run, float px, float py, Switch_direction direction) override;
    // "back" goes back to the main menu; other names choose nothing.
    Choices on_button(const Run& run, const std::string& name) override;
    // The focus over the buttons, Enter activates; Escape goes back.
    Choices on_key(const Run& run, const SDL_KeyboardEvent& key) override;

    // The example row of letter cells as drawn now.
    const std::shared_ptr<Word>& get_example() const { return example; }

private:
    Sounds sounds;
    std::string layout_file;
    Glyph_style design_style;
    std::shared_ptr<Word> example;
};

}  // namespace Game
