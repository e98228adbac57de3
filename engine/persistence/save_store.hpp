#pragma once

#include "engine/persistence/browser_storage.hpp"
#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/save_folder.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace GE {

class Save_lock;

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

// Joins a save file another tab stored (`theirs`) with this tab's (`mine`, planned from `base`,
// the file as this tab last had it from the storage): the new contents, or nullopt when it
// cannot (then this tab's file is stored as it is).
using Save_merger = std::function<std::optional<std::string>(const std::string& base, const std::string& mine,
                                                             const std::string& theirs)>;

// "warning: could not read <path>: <reason>" on stderr.
void warn_unreadable(const std::filesystem::path& path, const std::string& reason);

// The game's saves: its save folder, and what the player has been told about saves that failed.
// One per run, made at start; a test makes its own.
class Save_store {
public:
    explicit Save_store(const std::string& title = "Default Game") : folder_(title) {}
    ~Save_store();
    // The page's storage answers to this store by its address.
    Save_store(const Save_store&) = delete;
    Save_store& operator=(const Save_store&) = delete;

    // Names the save folder after the window title (see Save_folder).
    void set_folder(const std::string& title) { folder_ = Save_folder(title); }
    const Save_folder& folder() const { return folder_; }

    // Makes the save file `name` hold exactly `contents`, creating the save folder when needed;
    // the last save wins. Never throws: a failure (a folder that cannot be made, a file that
    // cannot be written) leaves the old file as it was and returns false. The first failure of a
    // file warns on stderr naming it and the reason and leaves the problem for take_problem; later
    // ones stay quiet until the file is written again.
    bool write(const std::filesystem::path& name, const std::string& contents);

    // As write, with the new contents planned from the file's current ones (its first `limit`
    // bytes; in the old save folder when only that one has the file). Copies of the game that
    // save at once take turns under the save folder's lock, so none plans from a file another is
    // replacing; after waiting Save_lock::default_wait it goes ahead without the lock, with a
    // warning.
    bool update(const std::filesystem::path& name, std::size_t limit,
                const std::function<Save_plan(const Save_file_contents& current)>& plan);

    // The merger for the files named `name` that are saved as Kept_as::merged.
    void set_merger(const std::string& name, Save_merger merger) { mergers[name] = std::move(merger); }
    // The merger's answer for the file at `path`; nullopt when none is set for its name.
    std::optional<std::string> merge(const std::filesystem::path& path, const std::string& base,
                                     const std::string& mine, const std::string& theirs) const;

    // For a save that fails after it was written (the browser's storage refusing it): warns as a
    // failed write does and leaves the problem for take_problem, once per file.
    void report_failed(const std::filesystem::path& path, const std::string& reason);
    // For a save that became lasting later than it was written: the next failure of it is told again.
    void report_kept(const std::filesystem::path& path);

    // The latest failed save since the last call; empty when nothing failed since then.
    Save_problem take_problem();

    // Removes what saves killed mid-way left in the save folder (their temporary files), when no
    // other copy of the game holds the folder's lock; touches nothing else.
    void tidy() const;

private:
    void tell(const std::filesystem::path& path, const std::string& reason, bool warn);
    void note_lock(const Save_lock& lock, const std::filesystem::path& file);
    std::filesystem::path writing_path(const std::filesystem::path& name);
    bool replace_and_keep(const std::filesystem::path& path, const std::string& contents, Kept_as kept);

    Save_folder folder_;
    // Files whose failed save the player has been told about and that have not been written
    // since: a profile that stays unwritable is reported once, not at every solved word.
    std::set<std::filesystem::path> told;
    Save_problem latest_problem;
    // Said once until a save gets the lock again: a copy that keeps the lock (stopped in a
    // debugger) must not fill the terminal.
    bool told_unlocked = false;
    std::map<std::string, Save_merger> mergers;
};

}  // namespace GE
