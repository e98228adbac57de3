#pragma once

#include <filesystem>
#include <string>

namespace GE {

// Makes `target` hold exactly `contents` (text mode) so that a crash, a power cut or a second
// writer leaves either the old file or the new one, never a mix or an empty file: the bytes go
// to a new file of a unique name beside the target (created exclusively, never through a link),
// reach the disk, and only then replace the target; the folder is flushed after the rename. On
// Windows a replace that meets a reader without delete sharing is tried again a few times.
// A failure removes the temporary file, warns on stderr naming the target and the system's
// reason ("warning: could not write <target>: <reason>"), puts the reason in `reason` and
// returns false; it never throws.
bool replace_file(const std::filesystem::path& target, const std::string& contents, std::string& reason);
bool replace_file(const std::filesystem::path& target, const std::string& contents);

// Whether `name` is the name replace_file gives a temporary file of the target named `target`
// ("save.data.Ab3xYz.tmp"), which only a save killed mid-way leaves behind.
bool is_temporary_name(const std::string& name, const std::string& target);

// Renames `from` to `to`, replacing a file there, and flushes the folder; false with the system's
// reason in `reason` when it fails.
bool move_file(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason);

}  // namespace GE
