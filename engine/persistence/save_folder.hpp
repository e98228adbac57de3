#pragma once

#include <filesystem>
#include <string>

namespace GE {

// Names the game's own save folder after the window title; "Default Game" until called. On Linux
// the folder's name is the title in lower case with hyphens for spaces ("tarnavel-umbrane").
void set_save_folder(const std::string& title);

// Where the game keeps its saves. Windows: USERPROFILE\Documents\My Games\<title>. Elsewhere:
// $XDG_DATA_HOME/<name>, or <home>/.local/share/<name> when XDG_DATA_HOME is unset, empty or
// relative; the home folder is HOME, or the user's entry in the password database when HOME is
// unset or empty. Empty when there is no home folder at all. Touches nothing.
std::filesystem::path save_folder_path();

// The folder the saves lived in before they moved to the XDG folder: <home>/Documents/My Games/
// <title>. Empty on Windows (nothing moved there) and when there is no home folder.
std::filesystem::path old_save_folder_path();

// The file in the save folder; on Linux, when only the old folder holds it, the old file, so
// earlier saves are found. Touches nothing and never fails; empty when there is no save folder.
std::filesystem::path save_path_for_reading(const std::filesystem::path& file);

// The file in the save folder (never the old one), after making each missing folder on the way;
// throws GE_runtime_error "Cannot make a directory" when one cannot be made (folders made before
// stay), or "No home folder to save <file> in" when there is no save folder at all.
std::filesystem::path save_path_for_writing(const std::filesystem::path& file);

}  // namespace GE
