// Feeds arbitrary bytes as an image file to the texture cache, as a layout's sprite or the
// switcher image is loaded, and draws the texture once. Refusals (GE_runtime_error naming the
// file) are expected; a texture larger than the game allows, a crash or a sanitizer report is a
// finding, and so is an input that takes seconds.

#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "tests/fuzz/media_harness.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

fuzz::Media_harness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    harness = &fuzz::start_media_harness("png", "image.png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_bytes(harness->input, data, size);
    const std::string file = harness->input.string();
    try {
        const auto texture = harness->cache.get_texture(harness->app->renderer, file);
        if (texture->get_width() > 4096 || texture->get_height() > 4096)
            fuzz::fail("a texture larger than 4096 pixels a side was made");
        const SDL_Rect target{0, 0, 16, 16};
        SDL_RenderCopy(harness->app->renderer.handle, texture->get_texture(), nullptr, &target);
    } catch (const GE::GE_runtime_error& e) {
        if (std::string(e.what()).find(file) == std::string::npos)
            fuzz::fail(std::string("a refusal that does not name the file: ") + e.what());
    }
    harness->cache.clear_textures();
    return 0;
}
