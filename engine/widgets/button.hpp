#pragma once

#include "engine/display/display_object_container.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/sprite.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace GE {

struct Renderer;

// A caption centred on a background image; it has no behaviour of its own, screens hit-test it.
class Button : public Display_object_container {
public:
    // Loads the image through the cache (throws SDL_runtime_error when it cannot); the background
    // gets the same rectangle as the button, so pass x, y = 0 and place the button afterwards.
    Button(const Renderer& renderer, const std::string& id, const std::string& image_file,
           const std::shared_ptr<Label>& label, const SDL_FRect& rect);

    // Adds the background, then the label, and centres the label; call once under a shared owner.
    void init() override;

private:
    std::shared_ptr<Sprite> background;
    std::shared_ptr<Label> label;
};

}  // namespace GE
