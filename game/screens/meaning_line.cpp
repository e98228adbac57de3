#include "game/screens/meaning_line.hpp"

#include "engine/display/display_object_container.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/surface.hpp"
#include "engine/video/window.hpp"
#include "engine/widgets/label.hpp"
#include "game/words/meanings.hpp"


namespace Game {

namespace {

const char* const meaning_font_file = "RobotoCondensed-Regular.ttf";
// Light on the dark background, quieter than the word above it.
constexpr SDL_Color meaning_color{214, 208, 196, 255};
// The lines take at most this share of the window's width.
constexpr float width_share = 0.92f;

}  // namespace

void Meaning_line::show(const GE::Renderer& renderer, const GE::Window& window, const Meanings& meanings,
                        const std::string& word)
{
    shown_word = word;
    lay_out(renderer, window, meanings);
}

void Meaning_line::lay_out(const GE::Renderer& renderer, const GE::Window& window, const Meanings& meanings)
{
    labels.clear();
    const auto meaning = meanings.find(shown_word);
    if (shown_word.empty() || !meaning)
        return;
    const auto font = renderer.cache().get_font(
        meaning_font_file, GE::text_points(font_size, largest_font_size, window.scale(), renderer.text_scale));
    // The labels draw Latin-1: a hyphen stands between the word and what it means.
    const std::string text = shown_word + " - " + std::string(*meaning);
    const auto width_of = [&](const std::string& line) { return static_cast<float>(GE::measure_text(*font, line).x); };
    for (const std::string& line : GE::wrap_words(text, width_of, static_cast<float>(window.width) * width_share))
        labels.push_back(std::make_shared<GE::Label>(renderer, "meaning", font, meaning_color, line));
}

void Meaning_line::clear()
{
    shown_word.clear();
    labels.clear();
}

void Meaning_line::compose(GE::Display_object_container& root, const GE::Window& window, float top) const
{
    for (const auto& line : labels) {
        line->x = (static_cast<float>(window.width) - line->width) * 0.5f;
        line->y = top;
        root.add_child(line);
        top += line->height;
    }
}

}  // namespace Game
