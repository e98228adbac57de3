#include "engine/widgets/label.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/media/surface.hpp"
#include "engine/video/window.hpp"

namespace GE {

Label::Label(const Renderer& renderer, const std::string& id_, const std::shared_ptr<Font>& font_, SDL_Color color_,
             const std::string& text_)
    : Sprite(std::make_shared<Texture>(renderer, Text_surface(*font_, text_, color_, renderer.cache().text_budget()))),
      text(text_),
      font(font_),
      color(color_)
{
    id = id_;
}

}  // namespace GE
