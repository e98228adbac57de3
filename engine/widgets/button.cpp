#include "engine/widgets/button.hpp"

#include "engine/media/resource_cache.hpp"

namespace GE {

Button::Button(const Renderer& renderer, const std::string& id_, const std::string& image_file,
               const std::shared_ptr<Label>& label_, const SDL_FRect& rect)
    : Display_object_container(id_, rect),
      background(make_sprite(resource_cache().get_texture(renderer, image_file), rect)),
      label(label_)
{
}

void Button::init()
{
    add_child(background);
    add_child(label);
    label->horizontal_align = Horizontal_align::center;
    label->vertical_align = Vertical_align::center;
}

}  // namespace GE
