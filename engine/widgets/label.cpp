#include "engine/widgets/label.hpp"

#include "engine/media/surface.hpp"

namespace GE {

namespace {

std::shared_ptr<Texture> render_text(const Renderer& renderer, const Font& font, const std::string& text,
                                     SDL_Color color)
{
    const Text_surface surface(font, text, color);
    return std::make_shared<Texture>(renderer, surface);
}

SDL_FRect size_of(const Texture& texture)
{
    return SDL_FRect{0.0f, 0.0f, static_cast<float>(texture.get_width()), static_cast<float>(texture.get_height())};
}

}  // namespace

Label::Label(const Renderer& renderer, const std::string& id_, const std::shared_ptr<Font>& font_, SDL_Color color_,
             const std::string& text_)
    : Sprite(render_text(renderer, *font_, text_, color_), SDL_FRect{}), text(text_), font(font_), color(color_)
{
    const SDL_FRect rect = size_of(*texture);
    width = rect.w;
    height = rect.h;
    id = id_;
}

}  // namespace GE
