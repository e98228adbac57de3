#include "game/words/word.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/media/surface.hpp"
#include "engine/media/texture.hpp"
#include "engine/ui/focus_ring.hpp"
#include "engine/video/window.hpp"
#include "game/rules/alphabet.hpp"
#include "game/words/regular_glyph.hpp"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <utility>

namespace Game {

Word::Word(const GE::Renderer& context_, const GE::Window& window_, float cell_width_, int spacing_)
    : window(&window_), context(&context_), cell_width(cell_width_), spacing(spacing_)
{
}

Word::~Word() = default;

void Word::add_letter(char32_t letter, const GE::Font& font, SDL_Color color)
{
    glyphs.push_back(std::make_unique<Regular_glyph>(*context, letter, font, color, cell_width));
}

void Word::add_switcher(const std::vector<char32_t>& letters, const GE::Font& font, const SDL_FRect& switcher_box,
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
    std::u32string letters;
    letters.reserve(glyphs.size());
    for (const auto& cell : glyphs)
        letters += cell->letter();
    return utf8_of(letters);
}

bool Word::click(float px, float py, Switch_direction direction)
{
    for (std::size_t i = 0; i < switchers.size(); ++i) {
        if (switchers[i]->contains(px, py)) {
            switchers[i]->step(direction);
            // The keys go on from the cell the player just worked on.
            focused = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void Word::move_focus(int delta)
{
    const int count = static_cast<int>(switchers.size());
    if (count == 0)
        return;
    focused = focused < 0 ? 0 : ((focused + delta) % count + count) % count;
    focus_shown = true;
}

void Word::show_focus()
{
    if (focused < 0)
        move_focus(1);
    focus_shown = focused >= 0;
}

bool Word::step_focused(Switch_direction direction)
{
    if (focused < 0 || focused >= static_cast<int>(switchers.size()))
        return false;
    switchers[static_cast<std::size_t>(focused)]->step(direction);
    focus_shown = true;
    return true;
}

bool Word::point(float px, float py, bool held)
{
    const Glyph_switcher* target = nullptr;
    for (const Glyph_switcher* const cell : switchers) {
        if (cell->contains(px, py)) {
            target = cell;
            break;
        }
    }
    return set_highlights(target, held);
}

bool Word::clear_highlights() { return set_highlights(nullptr, false); }

bool Word::set_highlights(const Glyph_switcher* target, bool held)
{
    bool changed = false;
    for (Glyph_switcher* const cell : switchers) {
        const GE::Highlight look = GE::highlight_for(cell == target, held);
        changed |= look != cell->highlight;
        cell->highlight = look;
    }
    return changed;
}

void Word::set_prefix(const std::shared_ptr<GE::Sprite>& picture) { prefix = picture; }

void Word::set_lift(std::size_t cell, float design_pixels)
{
    if (cell >= glyphs.size())
        return;
    // Sized once per word, by the first lift: the frames of an animation allocate nothing.
    if (lifts.size() != glyphs.size())
        lifts.assign(glyphs.size(), 0.0f);
    lifts[cell] = design_pixels;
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
    float top = window_height;
    float bottom = 0.0f;
    for (int i = 0; i < n; ++i) {
        Glyph& cell = *glyphs[static_cast<std::size_t>(i)];
        const float cell_height = cell.bounds().h;
        const float lift =
            lifts.empty() ? 0.0f : GE::scaled(lifts[static_cast<std::size_t>(i)], window->scale());
        const float cell_top = (window_height - cell_height) * 0.5f + y - lift;
        cell.set_position(step * static_cast<float>(i) + left + x, cell_top);
        cell.draw();
        top = std::min(top, cell_top);
        bottom = std::max(bottom, cell_top + cell_height);
    }
    if (n > 0)
        draw_mark(left + x, left + x + static_cast<float>(n) * cell_width + gaps, top, bottom);
    if (focus_shown && focused >= 0 && focused < static_cast<int>(switchers.size()))
        GE::draw_focus_frame(*context, switchers[static_cast<std::size_t>(focused)]->placed_box(), window->scale());
    if (prefix) {
        // Where a letter of the same height would sit: a letter's picture is 5 pixels above its cell.
        prefix->set_x(left + x - static_cast<float>(spacing) - prefix->width);
        prefix->set_y((window_height - prefix->height) * 0.5f + y - 5.0f);
        prefix->draw(0.0f, 0.0f);
    }
}

void Word::set_mark(Mark shape, SDL_Color color)
{
    mark = shape;
    mark_color = color;
}

void Word::draw_mark(float left, float right, float top, float bottom) const
{
    const float scale = window->scale();
    const float thickness = GE::scaled(4.0f, scale);
    if (mark == Mark::underline) {
        context->fill_rect(SDL_FRect{left, bottom + GE::scaled(4.0f, scale), right - left, thickness}, mark_color);
    } else if (mark == Mark::tick) {
        // Two strokes of squares, a short one down to the right and a long one up: rectangles draw
        // in place, with nothing to allocate per frame.
        const float size = std::min(cell_width, bottom - top) * 0.8f;
        const float x0 = right + static_cast<float>(spacing);
        const float middle = (top + bottom) * 0.5f;
        const SDL_FPoint corners[] = {{x0, middle}, {x0 + size * 0.35f, middle + size * 0.35f},
                                      {x0 + size, middle - size * 0.45f}};
        for (std::size_t stroke = 0; stroke + 1 < std::size(corners); ++stroke) {
            const SDL_FPoint from = corners[stroke];
            const SDL_FPoint to = corners[stroke + 1];
            const int dots = static_cast<int>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)));
            for (int dot = 0; dot <= dots; ++dot) {
                const float t = dots > 0 ? static_cast<float>(dot) / static_cast<float>(dots) : 0.0f;
                context->fill_rect(SDL_FRect{from.x + (to.x - from.x) * t - thickness * 0.5f,
                                             from.y + (to.y - from.y) * t - thickness * 0.5f, thickness, thickness},
                                   mark_color);
            }
        }
    }
}

namespace {

// The letters of UTF-8 text; text that is no valid UTF-8 is taken as Latin-1, a letter a byte.
std::u32string letters_of(const std::string& text)
{
    if (auto codes = code_points(text))
        return *codes;
    std::u32string bytes;
    for (const char c : text)
        bytes += static_cast<char32_t>(static_cast<unsigned char>(c));
    return bytes;
}

std::unique_ptr<Word> empty_word(const GE::Renderer& context, const GE::Window& window, const Glyph_style& style)
{
    return std::make_unique<Word>(context, window, style.switcher_box.w, style.spacing);
}

}  // namespace

std::unique_ptr<Word> make_round_word(const GE::Renderer& context, const GE::Window& window, const Round& round,
                                      const Glyph_style& style, const GE::Font& font)
{
    auto puzzle = empty_word(context, window, style);
    for (const Cell& cell : round.cells()) {
        if (!cell.is_switcher()) {
            puzzle->add_letter(cell.letter, font, style.letter_color);
            continue;
        }
        puzzle->add_switcher(cell.candidates, font, style.switcher_box, style.switcher_image, style.switcher_color);
        for (int i = 0; i < cell.shown; ++i)
            puzzle->switchers.back()->next_letter();
    }
    return puzzle;
}

std::unique_ptr<Word> restyle_word(const Word& word, const GE::Renderer& context, const GE::Window& window,
                                   const Glyph_style& style, const GE::Font& font)
{
    auto restyled = empty_word(context, window, style);
    const auto& switchers = word.get_switchers();
    for (const auto& cell : word.cells()) {
        const auto switcher = std::find(switchers.begin(), switchers.end(), cell.get());
        if (switcher == switchers.end()) {
            restyled->add_letter(cell->letter(), font, style.letter_color);
            continue;
        }
        restyled->add_switcher((*switcher)->candidate_letters(), font, style.switcher_box, style.switcher_image,
                               style.switcher_color);
        for (int i = 0; i < (*switcher)->shown_index(); ++i)
            restyled->switchers.back()->next_letter();
    }
    restyled->focused = word.focused;
    restyled->focus_shown = word.focus_shown;
    return restyled;
}

std::unique_ptr<Word> make_plain_word(const GE::Renderer& context, const GE::Window& window, const std::string& text,
                                      const Glyph_style& style, const GE::Font& font)
{
    return make_prefixed_word(context, window, text, style, font, 0, style.letter_color);
}

std::unique_ptr<Word> make_solved_word(const GE::Renderer& context, const GE::Window& window, const std::string& text,
                                       const Glyph_style& style, const GE::Font& font)
{
    return make_prefixed_word(context, window, text, style, font, static_cast<int>(letters_of(text).size()),
                              style.solved_color);
}

std::unique_ptr<Word> make_answer_line(const GE::Renderer& context, const GE::Window& window,
                                       const std::string& prefix, const std::string& text, const Glyph_style& style,
                                       const GE::Font& font, SDL_Color prefix_color)
{
    auto line = make_plain_word(context, window, text, style, font);
    const GE::Text_surface picture(font, prefix, prefix_color, context.cache().text_budget());
    const auto texture = std::make_shared<GE::Texture>(context, picture);
    line->set_prefix(GE::make_sprite(texture, SDL_FRect{0.0f, 0.0f, static_cast<float>(texture->get_width()),
                                                        static_cast<float>(texture->get_height())}));
    return line;
}

std::unique_ptr<Word> make_prefixed_word(const GE::Renderer& context, const GE::Window& window,
                                         const std::string& text, const Glyph_style& style, const GE::Font& font,
                                         int prefix_length, SDL_Color prefix_color)
{
    auto row = empty_word(context, window, style);
    int position = 0;
    for (const char32_t letter : letters_of(text)) {
        row->add_letter(letter, font, position < prefix_length ? prefix_color : style.letter_color);
        ++position;
    }
    return row;
}

}  // namespace Game
