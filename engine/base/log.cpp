#include "engine/base/log.hpp"

#include <iostream>

namespace GE {

namespace {

// Where warnings go instead of stderr; only tests set it.
Warning_capture* capture = nullptr;

}  // namespace

void warn(const std::string& message, const std::filesystem::path& file)
{
    if (capture) {
        capture->taken.push_back(Warning{message, file});
        return;
    }
    // One write per warning, so a line from another process cannot land in the middle of it.
    std::cerr << ("warning: " + message + '\n') << std::flush;
}

Warning_capture::Warning_capture() : outer(capture) { capture = this; }

Warning_capture::~Warning_capture() { capture = outer; }

}  // namespace GE
