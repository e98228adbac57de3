#include "engine/media/window_icon.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/media/surface.hpp"

namespace GE {

void set_window_icon(const Window& window, const std::string& file)
{
    try {
        const Image_surface icon(file);
        SDL_SetWindowIcon(window.handle, icon.get());
    } catch (const GE_runtime_error& error) {
        // Also a damaged or oversized file, refused before decoding: the game needs no icon.
        warn(std::string("no window icon (") + error.what() + ")", file);
    }
}

}  // namespace GE
