#pragma once

#include <filesystem>
#include <string>

namespace GE {

// Where one game keeps its saves, named after its window title. A value: it reads the
// environment each time it is asked and holds nothing else.
class Save_folder {
public:
    // The folder named after the window title; "Default Game" without one. On Linux the folder's
    // name is the title in lower case with hyphens for spaces ("tarnavel-umbrane").
    explicit Save_folder(const std::string& title = "Default Game");

    // Where the game keeps its saves. Windows: USERPROFILE\Documents\My Games\<title>. Elsewhere:
    // $XDG_DATA_HOME/<name>, or <home>/.local/share/<name> when XDG_DATA_HOME is unset, empty or
    // relative; the home folder is HOME, or the user's entry in the password database when HOME is
    // unset or empty. Empty when there is no home folder at all. Touches nothing.
    std::filesystem::path path() const;

    // The folder the saves lived in before they moved to the XDG folder: <home>/Documents/My Games/
    // <title>. Empty on Windows (nothing moved there) and when there is no home folder.
    std::filesystem::path old_path() const;

    // The file in the save folder; on Linux, when only the old folder holds it, the old file, so
    // earlier saves are found. Touches nothing and never fails; empty when there is no save folder.
    std::filesystem::path path_for_reading(const std::filesystem::path& file) const;

    // The file in the save folder (never the old one), after making each missing folder on the way;
    // throws GE_runtime_error "Cannot make a directory" when one cannot be made (folders made before
    // stay), or "No home folder to save <file> in" when there is no save folder at all.
    std::filesystem::path path_for_writing(const std::filesystem::path& file) const;

private:
    std::filesystem::path name;
};

}  // namespace GE
