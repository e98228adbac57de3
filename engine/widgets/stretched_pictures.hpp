#pragma once

#include "engine/media/texture.hpp"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace GE {

struct Renderer;

// Images drawn larger or smaller than they are, made once per size: the software renderer
// stretching a picture while it draws would make a scratch copy of it every frame.
class Stretched_pictures {
public:
    // The image at exactly width x height pixels: the resource cache's own texture when that is its
    // size, else a copy stretched once (smoothly) and kept for the next request of the same size.
    // Throws as the resource cache does for an image it cannot load.
    std::shared_ptr<Texture> get(const Renderer& renderer, const std::string& file, int width, int height);
    // Forgets the copies; a texture that someone holds lives on.
    void clear() { made.clear(); }

private:
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> made;
};

}  // namespace GE
