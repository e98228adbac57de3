#include "game/words/word.hpp"

#include "engine/app/window.hpp"
#include "game/screens/sounds.hpp"
#include "game/words/candidates.hpp"
#include "game/words/dictionary.hpp"
#include "game/words/regular_glyph.hpp"

#include <cctype>
#include <utility>

namespace Game {

Word::Word(const GE::Renderer& context_, const GE::Window& window_, float cell_width_, int spacing_)
    : window(&window_), context(&context_), cell_width(cell_width_), spacing(spacing_)
{
}

Word::~Word() = default;

void Word::add_letter(char letter, const GE::Font& font, SDL_Color color)
{
    glyphs.push_back(std::make_unique<Regular_glyph>(*context, letter, font, color));
}

void Word::add_switcher(const std::vector<char>& letters, const GE::Font& font, const SDL_FRect& switcher_box,
                        const std::string& switcher_image, SDL_Color color)
{
    auto cell = std::make_unique<Glyph_switcher>(*context, letters, font, switcher_box, switcher_image, color);
    // Reserve first: once the cell is in glyphs, recording it in switchers cannot fail.
    switchers.reserve(switchers.size() + 1);
    Glyph_switcher* const view = cell.get();
    glyphs.push_back(std::move(cell));
    switchers.push_back(view);
}

void Word::add_glyph(std::unique_ptr<Glyph> cell) { glyphs.push_back(std::move(cell)); }

std::string Word::text() const
{
    std::string letters;
    letters.reserve(glyphs.size());
    for (const auto& cell : glyphs)
        letters += cell->letter();
    return letters;
}

bool Word::click(float px, float py)
{
    for (Glyph_switcher* const cell : switchers) {
        if (cell->contains(px, py)) {
            play_switch();
            cell->next_letter();
            return true;
        }
    }
    return false;
}

float Word::get_height() const { return glyphs.empty() ? 0.0f : glyphs.front()->bounds().h; }

void Word::draw(float, float)
{
    const int n = static_cast<int>(glyphs.size());
    const float window_width = static_cast<float>(window->width);
    const float window_height = static_cast<float>(window->height);
    const float gaps = static_cast<float>((n - 1) * spacing);
    const float left = (window_width - static_cast<float>(n) * cell_width - gaps) * 0.5f;
    const float step = static_cast<float>(spacing) + cell_width;
    for (int i = 0; i < n; ++i) {
        Glyph& cell = *glyphs[static_cast<std::size_t>(i)];
        const float cell_height = cell.bounds().h;
        cell.set_position(step * static_cast<float>(i) + left + x, (window_height - cell_height) * 0.5f + y);
        cell.draw();
    }
}

namespace {

char upper_case(char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); }

std::unique_ptr<Word> empty_word(const GE::Renderer& context, const GE::Window& window, const Glyph_style& style)
{
    return std::make_unique<Word>(context, window, style.switcher_box.w, style.spacing);
}

}  // namespace

std::unique_ptr<Word> make_puzzle_word(const GE::Renderer& context, const GE::Window& window, std::string& word,
                                       const std::set<std::string>& words, const Glyph_style& style,
                                       const GE::Font& font, int level)
{
    auto puzzle = empty_word(context, window, style);
    word = pick_word(words);
    const Puzzle_pattern pattern = puzzle_pattern(level);
    for (std::size_t i = 0; i < word.size(); ++i) {
        word[i] = upper_case(word[i]);
        if (i % static_cast<std::size_t>(pattern.period) != 0)
            puzzle->add_letter(word[i], font, style.letter_color);
        else
            puzzle->add_switcher(make_candidates(word[i], pattern.candidate_count), font, style.switcher_box,
                                 style.switcher_image, style.switcher_color);
    }
    return puzzle;
}

std::unique_ptr<Word> make_plain_word(const GE::Renderer& context, const GE::Window& window, const std::string& text,
                                      const Glyph_style& style, const GE::Font& font)
{
    return make_prefixed_word(context, window, text, style, font, 0, style.letter_color);
}

std::unique_ptr<Word> make_prefixed_word(const GE::Renderer& context, const GE::Window& window,
                                         const std::string& text, const Glyph_style& style, const GE::Font& font,
                                         int prefix_length, SDL_Color prefix_color)
{
    auto row = empty_word(context, window, style);
    int position = 0;
    for (const char letter : text) {
        row->add_letter(letter, font, position < prefix_length ? prefix_color : style.letter_color);
        ++position;
    }
    return row;
}

}  // namespace Game
