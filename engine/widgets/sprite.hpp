#pragma once

#include "engine/display/display_object.hpp"
#include "engine/media/texture.hpp"

#include <memory>

namespace GE {

// Shows a whole texture stretched over its own rectangle.
class Sprite : public Display_object {
public:
    Sprite(const std::shared_ptr<Texture>& texture, const SDL_FRect& rect);
    // At (0, 0), exactly as large as the texture's picture.
    explicit Sprite(const std::shared_ptr<Texture>& texture);

    // Draws at the absolute position truncated toward zero; a hidden sprite draws nothing.
    void draw(float parent_x, float parent_y) override;
    using Display_object::draw;

    const std::shared_ptr<Texture>& get_texture() const { return texture; }
    // Draws another texture over the same rectangle from now on.
    void set_texture(const std::shared_ptr<Texture>& picture) { texture = picture; }

protected:
    std::shared_ptr<Texture> texture;
};

std::shared_ptr<Sprite> make_sprite(const std::shared_ptr<Texture>& texture, const SDL_FRect& rect);

// Stretches the whole texture over the destination, as given (not rounded), with the renderer that
// made it; throws SDL_runtime_error when SDL refuses.
void draw_texture(const Texture& texture, const SDL_FRect& destination);

}  // namespace GE
