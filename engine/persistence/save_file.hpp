#pragma once

#include <filesystem>
#include <string>

namespace GE {

// Makes the save file `name` hold exactly `contents`, creating the save folder when needed. Never
// throws: a failure (a folder that cannot be made, a file that cannot be written) leaves the old
// file as it was and returns false. The first failure of a file warns on stderr naming it and
// leaves the problem for take_save_problem; later ones stay quiet until the file is written again.
bool write_save_file(const std::filesystem::path& name, const std::string& contents);

// The line to show the player about the latest failed save since the last call
// ("Could not save <path>"); empty when nothing failed since then.
std::string take_save_problem();

}  // namespace GE
