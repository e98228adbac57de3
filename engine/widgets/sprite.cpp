#include "engine/widgets/sprite.hpp"

#include "engine/app/errors.hpp"

#include <cmath>

namespace GE {

Sprite::Sprite(const std::shared_ptr<Texture>& texture_, const SDL_FRect& rect)
    : Display_object("", rect), texture(texture_)
{
}

void Sprite::draw(float parent_x, float parent_y)
{
    if (!visible)
        return;
    const SDL_FRect destination{std::trunc(absolute_x(parent_x)), std::trunc(absolute_y(parent_y)), width, height};
    if (SDL_RenderCopyF(texture->get_renderer(), texture->get_texture(), nullptr, &destination) != 0)
        throw_sdl_error();
}

std::shared_ptr<Sprite> make_sprite(const std::shared_ptr<Texture>& texture, const SDL_FRect& rect)
{
    return std::make_shared<Sprite>(texture, rect);
}

}  // namespace GE
