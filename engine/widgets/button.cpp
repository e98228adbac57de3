#include "engine/widgets/button.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/video/window.hpp"
#include "engine/widgets/highlight.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace GE {

Button::Button(const Renderer& renderer_, const std::string& id_, const std::string& image_file_,
               const std::shared_ptr<Label>& label_, const SDL_FRect& rect)
    : Display_object_container(id_, rect),
      renderer(&renderer_),
      image_file(image_file_),
      least_size{rect.w, rect.h},
      background(make_sprite(renderer_.cache().get_texture(renderer_, image_file_), rect)),
      label(label_)
{
}

void Button::init()
{
    add_child(background);
    set_label(label);
}

void Button::draw(float parent_x, float parent_y)
{
    // Its picture and caption are children, which do not look at their container's flag.
    if (!visible)
        return;
    Display_object_container::draw(parent_x, parent_y);
    draw_highlight(*renderer, SDL_FRect{absolute_x(parent_x), absolute_y(parent_y), width, height}, highlight);
}

void Button::set_label(const std::shared_ptr<Label>& caption)
{
    remove_child(label);
    label = caption;
    add_child(label);
    label->horizontal_align = Horizontal_align::center;
    label->vertical_align = Vertical_align::center;
    if (pictures)
        fit();
}

void Button::fit_caption(SDL_FPoint padding_, std::shared_ptr<Stretched_pictures> pictures_)
{
    padding = padding_;
    pictures = std::move(pictures_);
    fit();
}

void Button::fit()
{
    width = std::max(least_size.x, std::ceil(label->get_width() + 2.0f * padding.x));
    height = std::max(least_size.y, std::ceil(label->get_height() + 2.0f * padding.y));
    background->width = width;
    background->height = height;
    background->set_texture(pictures->get(*renderer, image_file, static_cast<int>(width), static_cast<int>(height)));
}

}  // namespace GE
