#pragma once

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
    Glyph_switcher(const GE::Renderer& context, const std::vector<char>& letters, const GE::Font& font,
                   const SDL_FRect& switcher_box, const std::string& switcher_image, SDL_Color color);
    ~Glyph_switcher() override;

    char letter() const override;
    // The last cell position with the current letter's width and height.
    SDL_FRect bounds() const override;
    void set_position(float cell_x, float cell_y) override;
    // The background at the box (not truncated), then the current letter on top.
    void draw() override;

    // Shows the next candidate, after the last the first again, placed at once at the cell position.
    void next_letter();
    // Whether the point lies on the background box; left and top edges inside, right and bottom out.
    bool contains(float px, float py) const;

private:
    std::vector<std::unique_ptr<Glyph>> candidates;
    int current = 0;
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    std::shared_ptr<GE::Texture> background;
    SDL_FRect switcher_box;

    Glyph& shown() const { return *candidates[static_cast<std::size_t>(current)]; }
    // The background box at the cell position: drawn there, clicked there.
    SDL_FRect placed_box() const;
    void size_to_shown();
};

}  // namespace Game
