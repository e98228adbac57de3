#pragma once

#include "engine/display/display_object_container.hpp"
#include "engine/widgets/sprite.hpp"
#include "game/rules/round.hpp"
#include "game/words/glyph.hpp"
#include "game/words/glyph_style.hpp"
#include "game/words/glyph_switcher.hpp"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace GE {
class Font;
struct Renderer;
struct Window;
}  // namespace GE

namespace Game {

// A row of letter cells, centred in the window anew on every draw. The cells are not display
// children: the word owns and draws them itself, so its child list stays empty and its width 0.
class Word : public GE::Display_object_container {
public:
    // A shape drawn with the cells that says what their colour says.
    enum class Mark { none, tick, underline };

    // An empty word; the window's size is read at every draw.
    Word(const GE::Renderer& context, const GE::Window& window, float cell_width, int spacing);
    ~Word() override;

    // Appends a fixed letter; throws GE::SDL_runtime_error when it cannot be rendered.
    void add_letter(char32_t letter, const GE::Font& font, SDL_Color color);
    // Appends a switcher cell; see Glyph_switcher for the arguments and errors.
    void add_switcher(const std::vector<char32_t>& letters, const GE::Font& font, const SDL_FRect& switcher_box,
                      const std::string& switcher_image, SDL_Color color);
    // Appends a cell built elsewhere; it is never a click target.
    void add_glyph(std::unique_ptr<Glyph> cell);

    // The letters the cells show now, left to right, in UTF-8.
    std::string text() const;
    // Steps the first switcher under the point (forward unless told otherwise), which takes the
    // keyboard focus; false when none is. The caller plays the sound.
    bool click(float px, float py, Switch_direction direction = Switch_direction::forward);
    // Gives the first switcher under the point the look for the pointer and the others none; true
    // when a look changed.
    bool point(float px, float py, bool held);
    // No switcher shows a pointer look; true when one did.
    bool clear_highlights();
    // A picture drawn to the left of the first cell, one spacing away, level with the letters.
    void set_prefix(const std::shared_ptr<GE::Sprite>& picture);
    const std::shared_ptr<GE::Sprite>& get_prefix() const { return prefix; }
    // Moves the keyboard focus over the switchers, wrapping; the first move focuses the first.
    // Shows the focus frame.
    void move_focus(int delta);
    // Steps the focused switcher, showing the frame; false when none is focused. The caller plays
    // the sound.
    bool step_focused(Switch_direction direction);
    // The focused switcher's position among get_switchers(); -1 before the first move.
    int focused_switcher() const { return focused; }
    // The pointer leads: the focus frame is hidden until the next key, the focus kept.
    void hide_focus() { focus_shown = false; }
    // The keys lead: the frame shows, on the first switcher when none is focused yet.
    void show_focus();
    bool focus_frame_shown() const { return focus_shown && focused >= 0; }

    // Raises the cell at this index by so many design pixels (grown by the interface scale) above
    // its place, for an animation; 0 puts it back. An index beyond the cells does nothing.
    void set_lift(std::size_t cell, float design_pixels);
    // From the next draw: a tick one spacing right of the last cell (a solved word) or a line under
    // the cells (the answer of a lost word), in the colour given; none draws nothing.
    void set_mark(Mark shape, SDL_Color color);
    Mark get_mark() const { return mark; }

    // The height of the first cell; 0 without cells.
    float get_height() const override;
    // Centres the row horizontally and each cell vertically in the window, shifted by the word's
    // own x and y, then draws the cells; the parent offset and the alignment play no part.
    void draw(float parent_x, float parent_y) override;
    using GE::Display_object_container::draw;

    // All cells, left to right.
    const std::vector<std::unique_ptr<Glyph>>& cells() const { return glyphs; }
    // The switcher cells among cells(), left to right.
    const std::vector<Glyph_switcher*>& get_switchers() const { return switchers; }

private:
    friend std::unique_ptr<Word> restyle_word(const Word&, const GE::Renderer&, const GE::Window&,
                                              const Glyph_style&, const GE::Font&);
    friend std::unique_ptr<Word> make_round_word(const GE::Renderer&, const GE::Window&, const Round&,
                                                 const Glyph_style&, const GE::Font&);

    const GE::Window* window;
    const GE::Renderer* context;
    std::vector<std::unique_ptr<Glyph>> glyphs;
    std::vector<Glyph_switcher*> switchers;
    float cell_width;
    int spacing;
    std::shared_ptr<GE::Sprite> prefix;
    int focused = -1;
    bool focus_shown = false;
    // Each cell's lift in design pixels; empty while none is lifted.
    std::vector<float> lifts;
    Mark mark = Mark::none;
    SDL_Color mark_color{};

    bool set_highlights(const Glyph_switcher* target, bool held);
    // The mark for cells spanning left to right, top to bottom.
    void draw_mark(float left, float right, float top, float bottom) const;
};

// The puzzle view of a round: its fixed letters, and its switchers with their candidates, each
// showing the candidate the round shows.
std::unique_ptr<Word> make_round_word(const GE::Renderer& context, const GE::Window& window, const Round& round,
                                      const Glyph_style& style, const GE::Font& font);
// The same cells in another style, for a new interface scale: fixed letters in the style's letter
// colour, switchers with the same candidates, showing the same letter, in its switcher colour; the
// keyboard focus stays where it was.
std::unique_ptr<Word> restyle_word(const Word& word, const GE::Renderer& context, const GE::Window& window,
                                   const Glyph_style& style, const GE::Font& font);

// Fixed letters in the style's letter colour, one cell a code point of the UTF-8 text (text that is
// no UTF-8 is taken as Latin-1), used as it is (no case change).
std::unique_ptr<Word> make_plain_word(const GE::Renderer& context, const GE::Window& window, const std::string& text,
                                      const Glyph_style& style, const GE::Font& font);

// Fixed letters in the style's solved colour, the text used as it is.
std::unique_ptr<Word> make_solved_word(const GE::Renderer& context, const GE::Window& window, const std::string& text,
                                       const Glyph_style& style, const GE::Font& font);

// The hidden word after a loss: one fixed letter per cell in the style's letter colour, so with
// the puzzle's cell width and spacing the letters stand in the puzzle's columns; the prefix text
// is drawn in prefix_color to the left of the first column. text() gives the letters only.
std::unique_ptr<Word> make_answer_line(const GE::Renderer& context, const GE::Window& window,
                                       const std::string& prefix, const std::string& text, const Glyph_style& style,
                                       const GE::Font& font, SDL_Color prefix_color);

// As make_plain_word, but the first prefix_length letters are in prefix_color.
std::unique_ptr<Word> make_prefixed_word(const GE::Renderer& context, const GE::Window& window,
                                         const std::string& text, const Glyph_style& style, const GE::Font& font,
                                         int prefix_length, SDL_Color prefix_color);

}  // namespace Game
