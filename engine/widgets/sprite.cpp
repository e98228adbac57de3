#include "engine/widgets/sprite.hpp"

#include "engine/base/errors.hpp"

#include <cmath>

namespace GE {

Sprite::Sprite(const std::shared_ptr<Texture>& texture_, const SDL_FRect& rect)
    : Display_object("", rect), texture(texture_)
{
}

Sprite::Sprite(const std::shared_ptr<Texture>& texture_)
    : Sprite(texture_, SDL_FRect{0.0f, 0.0f, static_cast<float>(texture_->get_width()),
                                 static_cast<float>(texture_->get_height())})
{
}

void Sprite::draw(float parent_x, float parent_y)
{
    if (!visible)
        return;
    draw_texture(*texture, SDL_FRect{std::trunc(absolute_x(parent_x)), std::trunc(absolute_y(parent_y)), width, height});
}

void draw_texture(const Texture& texture, const SDL_FRect& destination)
{
    if (SDL_RenderCopyF(texture.get_renderer(), texture.get_texture(), nullptr, &destination) != 0)
        throw_sdl_error("SDL_RenderCopyF");
}

std::shared_ptr<Sprite> make_sprite(const std::shared_ptr<Texture>& texture, const SDL_FRect& rect)
{
    return std::make_shared<Sprite>(texture, rect);
}

}  // namespace GE
