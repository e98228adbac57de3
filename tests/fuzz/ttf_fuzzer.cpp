// Feeds arbitrary bytes as a font file to a label, as a layout's caption is made: the font is
// opened through the cache, checked for the caption's glyphs and the caption rendered. Refusals
// naming the file are expected; a crash or a sanitizer report is a finding.

#include "engine/base/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/widgets/label.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "tests/fuzz/media_harness.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

fuzz::Media_harness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    harness = &fuzz::start_media_harness("ttf", "font.ttf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_bytes(harness->input, data, size);
    const std::string file = harness->input.string();
    const std::string caption = "Play 1920x1080 WQ";
    try {
        const std::shared_ptr<GE::Font> font = harness->cache.get_font(file, 22);
        font->require_glyphs(caption);
        const GE::Label label(harness->app->renderer, "caption", font, SDL_Color{255, 255, 255, 255}, caption);
        if (label.width <= 0.0f || label.height <= 0.0f)
            fuzz::fail("a caption the font can draw has no size");
    } catch (const GE::GE_runtime_error& e) {
        // A font that opens but cannot render is SDL's to say; whatever names the font is a refusal.
        const std::string message = e.what();
        if (message.find(file) == std::string::npos && message.find("Text has zero width") == std::string::npos)
            fuzz::fail("a refusal that does not name the file: " + message);
    }
    harness->cache.clear_fonts();
    return 0;
}
