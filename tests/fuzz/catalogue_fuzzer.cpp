// Feeds arbitrary bytes to the catalogue reader as the game reads locale/<code>.mo. It either
// refuses the bytes with GE_runtime_error or gives a catalogue whose every entry is found again
// by its msgid, with a translation that is not empty. Anything else is a finding.

#include "engine/base/catalogue.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "tests/fuzz/fuzz_support.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A translation beyond Latin-1 is a warning: taken here, not written for every input.
    const GE::Warning_capture warnings;
    try {
        const GE::Catalogue catalogue(std::string_view(reinterpret_cast<const char*>(data), size));
        for (const auto& [msgid, text] : catalogue.entries()) {
            if (msgid.empty() || text.empty())
                fuzz::fail("an entry with an empty msgid or translation");
            if (catalogue.find(msgid) != &text)
                fuzz::fail("an entry is not found by its msgid");
        }
    } catch (const GE::GE_runtime_error&) {
    }
    return 0;
}
