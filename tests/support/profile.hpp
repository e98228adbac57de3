#pragma once

#include <filesystem>
#include <string>

namespace test {

// Points every variable the save folder depends on at `folder` (USERPROFILE for Windows, HOME for
// the others) and unsets XDG_DATA_HOME, so the saves land in `folder` and nowhere else.
void use_profile(const std::filesystem::path& folder);

// The game folder the saves of `title` go to in a profile set by use_profile: on Windows
// profile/Documents/My Games/<title>, elsewhere profile/.local/share/<title in lower case, hyphens>.
std::filesystem::path game_folder(const std::filesystem::path& profile, const std::string& title);

}  // namespace test
