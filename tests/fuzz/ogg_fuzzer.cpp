// Feeds arbitrary bytes as a sound file to a sound chunk, as the game's sounds are loaded on
// their first play, and plays it once on the dummy audio device. Refusals naming the file are
// expected; a crash or a sanitizer report is a finding.

#include "engine/base/errors.hpp"
#include "engine/media/chunk.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "tests/fuzz/media_harness.hpp"

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

fuzz::Media_harness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    harness = &fuzz::start_media_harness("ogg", "sound.ogg");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_bytes(harness->input, data, size);
    const std::string file = harness->input.string();
    try {
        const GE::Chunk chunk(file);
        Mix_PlayChannel(-1, chunk.get(), 0);
        // The chunk goes with this scope: no channel may still play it.
        Mix_HaltChannel(-1);
    } catch (const GE::GE_runtime_error& e) {
        if (std::string(e.what()).find(file) == std::string::npos)
            fuzz::fail(std::string("a refusal that does not name the file: ") + e.what());
    }
    return 0;
}
