#pragma once

#include "engine/media/font.hpp"
#include "engine/widgets/sprite.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GE {

struct Renderer;

// The text split at spaces into lines at most `room` wide as `width_of` measures them; a word
// wider than the room stands on a line of its own, whole. No line is ever cut; runs of spaces
// become one.
std::vector<std::string> wrap_words(const std::string& text, const std::function<float(const std::string&)>& width_of,
                                    float room);

// The text split at spaces into lines at most `room` pixels wide in the font; a word wider than the
// room stands on a line of its own, whole. One line when the room is 0 or the text fits.
std::vector<std::string> wrap_lines(const Font& font, const std::string& text, float room);

// Text rendered once into its own texture; exactly as large as the rendered text. Given a room, a
// text wider than it wraps at its spaces onto more lines, each centred in the label.
// Immutable: to show another text, make a new label with with_text.
class Label : public Sprite {
public:
    // Throws SDL_runtime_error when the text cannot be rendered (an empty text, for one). A room of
    // 0 keeps the text on one line however long it is.
    Label(const Renderer& renderer, const std::string& id, const std::shared_ptr<Font>& font, SDL_Color color,
          const std::string& text, float room = 0.0f);

    // A new label with this one's id, font, colour and room, showing `text`; this one is unchanged.
    std::shared_ptr<Label> with_text(const Renderer& renderer, const std::string& text) const;

    const std::string& get_text() const { return text; }
    const std::shared_ptr<Font>& get_font() const { return font; }
    SDL_Color get_color() const { return color; }
    // The widest a line may be before the text wraps; 0 when it never does.
    float get_room() const { return room; }

private:
    std::string text;
    std::shared_ptr<Font> font;
    SDL_Color color;
    float room;
};

}  // namespace GE
