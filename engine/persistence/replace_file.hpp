#pragma once

#include <filesystem>
#include <string>

namespace GE {

// Makes `target` hold exactly `contents` (text mode) by writing "<target>.tmp" beside it and
// renaming that over it, so the old file survives any failure. A failure removes the temporary
// file, warns on stderr naming the target and returns false; it never throws.
bool replace_file(const std::filesystem::path& target, const std::string& contents);

}  // namespace GE
