#pragma once

#include <filesystem>
#include <string>

namespace GE {

// Names the game's own folder inside "My Games" (the window title); "Default Game" until called.
void set_save_folder(const std::string& title);

// profile/Documents/My Games/<save folder>/file; touches nothing and never fails. The profile is
// USERPROFILE; when that is unset or empty, HOME (not on Windows), then the current folder.
std::filesystem::path save_path_for_reading(const std::filesystem::path& file);

// The same path, after making each missing folder on the way one level at a time; throws
// GE_runtime_error "Can not make a directory" when one cannot be made (folders made before stay).
std::filesystem::path save_path_for_writing(const std::filesystem::path& file);

}  // namespace GE
