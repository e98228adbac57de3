#include "engine/persistence/save_file.hpp"

#include "engine/app/errors.hpp"
#include "engine/persistence/replace_file.hpp"
#include "engine/persistence/save_folder.hpp"

#include <iostream>
#include <set>
#include <utility>

namespace GE {

namespace {

std::string printable(const std::filesystem::path& path)
{
    // UTF-8, so that a profile name the narrow code page cannot hold still prints.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string& latest_problem()
{
    static std::string problem;
    return problem;
}

// Files whose failed save the player has been told about and that have not been written since:
// a profile that stays unwritable is reported once, not at every solved word.
std::set<std::filesystem::path>& told()
{
    static std::set<std::filesystem::path> paths;
    return paths;
}

void tell(const std::filesystem::path& path, const std::string& reason)
{
    if (!told().insert(path).second)
        return;
    if (!reason.empty())
        std::cerr << "warning: could not save " << printable(path) << ": " << reason << '\n';
    latest_problem() = "Could not save " + printable(path);
}

}  // namespace

bool write_save_file(const std::filesystem::path& name, const std::string& contents)
{
    std::filesystem::path path;
    try {
        path = save_path_for_writing(name);
    } catch (const GE_runtime_error& error) {
        // Without a home folder there is no path to name: the file's own name stands for it.
        const std::filesystem::path readable = save_path_for_reading(name);
        tell(readable.empty() ? name : readable, error.what());
        return false;
    }
    if (replace_file(path, contents)) {
        told().erase(path);
        return true;
    }
    // replace_file has said on stderr what went wrong.
    tell(path, "");
    return false;
}

std::string take_save_problem() { return std::exchange(latest_problem(), std::string()); }

}  // namespace GE
