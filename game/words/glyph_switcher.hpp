#pragma once

#include "engine/widgets/highlight.hpp"
#include "game/rules/game_state.hpp"
#include "game/words/glyph.hpp"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace GE {
class Font;
class Texture;
struct Renderer;
}  // namespace GE

namespace Game {

// A cell that shows one of its candidate letters over a background image and advances to the
// next candidate on every next_letter(). All candidates are rendered at construction.
class Glyph_switcher : public Glyph {
public:
    // letters are the candidates in display order; the first is shown. The background comes from
    // the texture cache. Throws GE::GE_runtime_error without letters, GE::SDL_runtime_error when a
    // letter or the image cannot be made.
    Glyph_switcher(const GE::Renderer& context, const std::vector<char32_t>& letters, const GE::Font& font,
                   const SDL_FRect& switcher_box, const std::string& switcher_image, SDL_Color color);
    ~Glyph_switcher() override;

    char32_t letter() const override;
    // The last cell position with the current letter's width and height.
    SDL_FRect bounds() const override;
    void set_position(float cell_x, float cell_y) override;
    // The background at the box (not truncated), its highlight, then the current letter on top.
    void draw() override;

    // Shows the next candidate, after the last the first again, placed at once at the cell position.
    void next_letter();
    // Shows the previous candidate, before the first the last, placed at once like next_letter.
    void previous_letter();
    void step(Switch_direction direction);
    // Which candidate is shown, 0 for the first.
    int shown_index() const { return current; }
    // The background box at the last cell position: drawn there, clicked there, framed by the focus.
    SDL_FRect placed_box() const;
    // The candidate letters in display order.
    std::vector<char32_t> candidate_letters() const;
    // Whether the point lies on the background box; left and top edges inside, right and bottom out.
    bool contains(float px, float py) const;

    // The look under the pointer, drawn over the background box.
    GE::Highlight highlight = GE::Highlight::none;

private:
    const GE::Renderer* context;
    std::vector<std::unique_ptr<Glyph>> candidates;
    int current = 0;
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    std::shared_ptr<GE::Texture> background;
    SDL_FRect switcher_box;

    Glyph& shown() const { return *candidates[static_cast<std::size_t>(current)]; }
    // Shows the candidate at index, placed at once at the cell position, and takes its size.
    void show(int index);
};

}  // namespace Game
