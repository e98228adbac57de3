#pragma once

#include <filesystem>
#include <string>

namespace GE {

// Makes `target` hold exactly `contents` (text mode) so that a crash, a power cut or a second
// writer leaves either the old file or the new one, never a mix or an empty file: the bytes go
// to a new file of a unique name beside the target (created exclusively, never through a link),
// reach the disk, and only then replace the target; the folder is flushed after the rename.
// A failure removes the temporary file, warns on stderr naming the target and returns false; it
// never throws.
bool replace_file(const std::filesystem::path& target, const std::string& contents);

}  // namespace GE
