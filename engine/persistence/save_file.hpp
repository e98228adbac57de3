#pragma once

#include "engine/persistence/browser_storage.hpp"
#include "engine/persistence/regular_file.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace GE {

// A save that failed, for the line the player sees.
struct Save_problem {
    std::string file;    // the path, in UTF-8
    std::string reason;  // the system's reason or what stood in the way ("No space left on device")
    bool empty() const { return file.empty(); }
    // "Could not save <file>"
    std::string line() const { return "Could not save " + file; }
};

// What a save does to the file, decided from what the file holds just before it is replaced.
struct Save_plan {
    std::optional<std::string> contents;  // the new contents; nullopt leaves the file alone
    std::string refusal;                  // why it is left alone (reported like a failed write)
    bool set_aside = false;               // keep the current file as "<name>.bad" first
    Kept_as kept = Kept_as::written;      // how the browser's storage merges it with another tab's
};

// Makes the save file `name` hold exactly `contents`, creating the save folder when needed; the
// last save wins. Never throws: a failure (a folder that cannot be made, a file that cannot be
// written) leaves the old file as it was and returns false. The first failure of a file warns on
// stderr naming it and the reason and leaves the problem for take_save_problem; later ones stay
// quiet until the file is written again.
bool write_save_file(const std::filesystem::path& name, const std::string& contents);

// As write_save_file, with the new contents planned from the file's current ones (its first
// `limit` bytes; in the old save folder when only that one has the file). Copies of the game that
// save at once take turns under the save folder's lock, so none plans from a file another is
// replacing; after waiting Save_lock::default_wait it goes ahead without the lock, with a warning.
bool update_save_file(const std::filesystem::path& name, std::size_t limit,
                      const std::function<Save_plan(const Save_file_contents& current)>& plan);

// "warning: could not read <path>: <reason>" on stderr.
void warn_unreadable(const std::filesystem::path& path, const std::string& reason);

// For a save that fails after it was written (the browser's storage refusing it): warns as a
// failed write does and leaves the problem for take_save_problem, once per file.
void report_failed_save(const std::filesystem::path& path, const std::string& reason);
// For a save that became lasting later than it was written: the next failure of it is told again.
void report_kept_save(const std::filesystem::path& path);

// The latest failed save since the last call; empty when nothing failed since then.
Save_problem take_save_problem();

// Removes what saves killed mid-way left in the save folder (their temporary files), when no
// other copy of the game holds the folder's lock; touches nothing else.
void tidy_save_folder();

}  // namespace GE
