#pragma once

#include "engine/media/font.hpp"
#include "engine/widgets/sprite.hpp"

#include <memory>
#include <string>

namespace GE {

struct Renderer;

// A line of text rendered once into its own texture; exactly as large as the rendered text.
// Immutable: to show another text, make a new label from this one's id, font and colour.
class Label : public Sprite {
public:
    // Throws SDL_runtime_error when the text cannot be rendered (an empty text, for one).
    Label(const Renderer& renderer, const std::string& id, const std::shared_ptr<Font>& font, SDL_Color color,
          const std::string& text);

    const std::string& get_text() const { return text; }
    const std::shared_ptr<Font>& get_font() const { return font; }
    SDL_Color get_color() const { return color; }

private:
    std::string text;
    std::shared_ptr<Font> font;
    SDL_Color color;
};

}  // namespace GE
