#pragma once

#include "engine/display/display_object_container.hpp"
#include "engine/widgets/highlight.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/sprite.hpp"
#include "engine/widgets/stretched_pictures.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace GE {

struct Renderer;

// A caption centred on a background image; screens hit-test it. Its only state is its look under
// the pointer, which whoever routes the pointer sets (point_buttons).
class Button : public Display_object_container {
public:
    // Loads the image through the cache (throws SDL_runtime_error when it cannot); the background
    // gets the same rectangle as the button, so pass x, y = 0 and place the button afterwards.
    Button(const Renderer& renderer, const std::string& id, const std::string& image_file,
           const std::shared_ptr<Label>& label, const SDL_FRect& rect);

    // Adds the background, then the label, and centres the label; call once under a shared owner.
    void init() override;

    // The children in layer order, then the highlight over the button's own rectangle; nothing
    // while it is hidden.
    void draw(float parent_x, float parent_y) override;
    using Display_object_container::draw;
    // Shows another caption, centred like the first; the old label leaves the button.
    void set_label(const std::shared_ptr<Label>& caption);
    const std::shared_ptr<Label>& get_label() const { return label; }
    // From now on the button is as large as its caption with `padding` on each side, never smaller
    // than the size it was made with, and its picture is drawn at that size from `pictures`.
    void fit_caption(SDL_FPoint padding, std::shared_ptr<Stretched_pictures> pictures);

    Highlight highlight = Highlight::none;

private:
    // Takes the size the caption needs, with the picture to match.
    void fit();

    const Renderer* renderer;
    std::string image_file;
    // The size it was made with: the least it takes.
    SDL_FPoint least_size;
    SDL_FPoint padding{0.0f, 0.0f};
    std::shared_ptr<Stretched_pictures> pictures;
    std::shared_ptr<Sprite> background;
    std::shared_ptr<Label> label;
};

}  // namespace GE
