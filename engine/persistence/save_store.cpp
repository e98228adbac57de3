#include "engine/persistence/save_store.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/persistence/browser_storage.hpp"
#include "engine/persistence/replace_file.hpp"
#include "engine/persistence/save_folder.hpp"
#include "engine/persistence/save_lock.hpp"

#include <algorithm>
#include <iterator>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

namespace GE {

namespace {

// The files the game saves, whose temporary files a killed save may leave.
const char* const save_file_names[] = {"save.data",          "settings.data",      "game.data",
                                       "statistics.data",    "game-de.data",       "game-fr.data",
                                       "game-es.data",       "statistics-de.data", "statistics-fr.data",
                                       "statistics-es.data"};

std::string printable(const std::filesystem::path& path)
{
    // UTF-8, so that a profile name the narrow code page cannot hold still prints.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

Save_store::~Save_store() { forget_save_store(*this); }

// `warn`: say it on stderr too (false when the writer has said it already).
void Save_store::tell(const std::filesystem::path& path, const std::string& reason, bool warn)
{
    if (!told.insert(path).second)
        return;
    if (warn)
        GE::warn("could not save " + printable(path) + ": " + reason, path);
    latest_problem = Save_problem{printable(path), reason};
}

void Save_store::note_lock(const Save_lock& lock, const std::filesystem::path& file)
{
    if (lock.held()) {
        told_unlocked = false;
        return;
    }
    if ((!lock.busy() && lock.problem().empty()) || std::exchange(told_unlocked, true))
        return;
    const std::string what = lock.busy() ? "another copy of the game held " + printable(lock.path()) + " for " +
                                               std::to_string(Save_lock::default_wait.count()) + " ms"
                                         : "could not lock " + printable(lock.path()) + ": " + lock.problem();
    GE::warn(what + "; saving " + printable(file) + " without it", file);
}

// The path to write, after making the folders; empty when they cannot be made (told).
std::filesystem::path Save_store::writing_path(const std::filesystem::path& name)
{
    try {
        return folder_.path_for_writing(name);
    } catch (const GE_runtime_error& error) {
        // Without a home folder there is no path to name: the file's own name stands for it.
        const std::filesystem::path readable = folder_.path_for_reading(name);
        tell(readable.empty() ? name : readable, error.what(), true);
        return {};
    }
}

bool Save_store::replace_and_keep(const std::filesystem::path& path, const std::string& contents, Kept_as kept)
{
    std::string reason;
    if (!replace_file(path, contents, reason)) {
        // replace_file has said on stderr what went wrong.
        tell(path, reason, false);
        return false;
    }
    if (keep_saved_files(path, kept, *this))
        told.erase(path);
    return true;
}

bool Save_store::write(const std::filesystem::path& name, const std::string& contents)
{
    const std::filesystem::path path = writing_path(name);
    if (path.empty())
        return false;
    // The last save wins whole; the lock only keeps this replace and another copy's read-merge-
    // replace apart, and the start's tidying from this one's temporary file.
    const Save_lock lock(path.parent_path());
    note_lock(lock, path);
    return replace_and_keep(path, contents, Kept_as::written);
}

bool Save_store::update(const std::filesystem::path& name, std::size_t limit,
                        const std::function<Save_plan(const Save_file_contents& current)>& plan)
{
    const std::filesystem::path path = writing_path(name);
    if (path.empty())
        return false;
    const Save_lock lock(path.parent_path());
    note_lock(lock, path);
    // Read after the folders exist: the old save folder's file counts only while the new one has none.
    const std::filesystem::path source = folder_.path_for_reading(name);
    const Save_plan planned = plan(read_save_file(source, limit, false));
    if (!planned.contents) {
        tell(path, planned.refusal, true);
        return false;
    }
    std::filesystem::path aside;
    if (planned.set_aside && source == path) {
        aside = path;
        aside += ".bad";
        std::string reason;
        if (!move_file(path, aside, reason)) {
            tell(path, "could not keep the old file as " + printable(aside.filename()) + " (" + reason + ")", true);
            return false;
        }
    }
    if (replace_and_keep(path, *planned.contents, planned.kept)) {
        if (!aside.empty())
            keep_saved_files(aside, Kept_as::written, *this);
        return true;
    }
    // The old file goes back where it was, so a failed save leaves the folder as it found it.
    std::string ignored;
    if (!aside.empty())
        move_file(aside, path, ignored);
    return false;
}

std::optional<std::string> Save_store::merge(const std::filesystem::path& path, const std::string& base,
                                             const std::string& mine, const std::string& theirs) const
{
    const auto merger = mergers.find(printable(path.filename()));
    if (merger == mergers.end())
        return std::nullopt;
    return merger->second(base, mine, theirs);
}

void warn_unreadable(const std::filesystem::path& path, const std::string& reason)
{
    GE::warn("could not read " + printable(path) + ": " + reason, path);
}

void Save_store::report_failed(const std::filesystem::path& path, const std::string& reason)
{
    if (told.count(path) == 0)
        GE::warn("could not write " + printable(path) + ": " + reason, path);
    tell(path, reason, false);
}

void Save_store::report_kept(const std::filesystem::path& path) { told.erase(path); }

Save_problem Save_store::take_problem() { return std::exchange(latest_problem, Save_problem{}); }

void Save_store::tidy() const
{
    const std::filesystem::path folder = folder_.path();
    if (folder.empty())
        return;
    std::vector<std::filesystem::path> leftovers;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = printable(entry->path().filename());
        std::error_code ignored;
        // Only files of our own making: a link or a folder under such a name is someone else's.
        const bool ours = std::any_of(std::begin(save_file_names), std::end(save_file_names),
                                      [&](const char* file) { return is_temporary_name(name, file); });
        if (ours &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            leftovers.push_back(entry->path());
    }
    if (leftovers.empty())
        return;
    // A copy holding the lock may be writing one of them right now.
    const Save_lock lock(folder, std::chrono::milliseconds{0});
    if (!lock.held())
        return;
    for (const auto& path : leftovers)
        std::filesystem::remove(path, error);
}

}  // namespace GE
