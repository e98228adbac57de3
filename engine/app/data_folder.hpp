#pragma once

#include "engine/app/command_line.hpp"

#include <filesystem>
#include <optional>
#include <vector>

namespace GE {

// The folders that may hold the program's data, in the order they are looked at: the folder the
// environment variable names when it is set (alone); otherwise the executable's folder, the
// installed data folders (relative ones taken from the executable's folder) and the current
// folder last; a folder reached two ways is listed once.
std::vector<std::filesystem::path> data_folder_candidates(const Program& program,
                                                          const std::filesystem::path& executable_folder);

// The first candidate that holds the marker file; empty when none does.
std::optional<std::filesystem::path> find_data_folder(const std::vector<std::filesystem::path>& candidates,
                                                      const std::filesystem::path& marker);

// The folder of the running executable with links resolved; empty when the system cannot say.
std::filesystem::path executable_folder();

}  // namespace GE
