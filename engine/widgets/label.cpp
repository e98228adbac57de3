#include "engine/widgets/label.hpp"

#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/surface.hpp"
#include "engine/video/window.hpp"

#include <algorithm>
#include <sstream>

namespace GE {

namespace {

float width_of(const Font& font, const std::string& line) { return static_cast<float>(measure_text(font, line).x); }

// The lines rendered one by one and copied, centred, into one picture.
std::shared_ptr<Texture> render_lines(const Renderer& renderer, const Font& font, const std::vector<std::string>& lines,
                                      SDL_Color color)
{
    Pixel_budget& budget = renderer.cache().text_budget();
    if (lines.size() == 1)
        return std::make_shared<Texture>(renderer, Text_surface(font, lines.front(), color, budget));
    std::vector<std::unique_ptr<Text_surface>> rendered;
    int width = 0;
    int height = 0;
    for (const std::string& line : lines) {
        rendered.push_back(std::make_unique<Text_surface>(font, line, color, budget));
        width = std::max(width, rendered.back()->get()->w);
        height += rendered.back()->get()->h;
    }
    const Surface whole(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                        "SDL_CreateRGBSurfaceWithFormat");
    int top = 0;
    for (const auto& line : rendered) {
        // Copied as they are, alpha and all: the picture starts fully transparent.
        SDL_SetSurfaceBlendMode(line->get(), SDL_BLENDMODE_NONE);
        SDL_Rect place{(width - line->get()->w) / 2, top, line->get()->w, line->get()->h};
        if (SDL_BlitSurface(line->get(), nullptr, whole.get(), &place) != 0)
            throw_sdl_error("SDL_BlitSurface");
        top += line->get()->h;
    }
    return std::make_shared<Texture>(renderer, whole);
}

}  // namespace

std::vector<std::string> wrap_words(const std::string& text, const std::function<float(const std::string&)>& width_of,
                                    float room)
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && width_of(longer) > room) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::vector<std::string> wrap_lines(const Font& font, const std::string& text, float room)
{
    if (room <= 0.0f || width_of(font, text) <= room)
        return {text};
    std::vector<std::string> lines =
        wrap_words(text, [&font](const std::string& line) { return width_of(font, line); }, room);
    // Only spaces: nothing to wrap, and the renderer tells what it makes of the text.
    if (lines.empty())
        lines.push_back(text);
    return lines;
}

Label::Label(const Renderer& renderer, const std::string& id_, const std::shared_ptr<Font>& font_, SDL_Color color_,
             const std::string& text_, float room_)
    : Sprite(render_lines(renderer, *font_, wrap_lines(*font_, text_, room_), color_)),
      text(text_),
      font(font_),
      color(color_),
      room(room_)
{
    id = id_;
}

std::shared_ptr<Label> Label::with_text(const Renderer& renderer, const std::string& new_text) const
{
    return std::make_shared<Label>(renderer, id, font, color, new_text, room);
}

}  // namespace GE
