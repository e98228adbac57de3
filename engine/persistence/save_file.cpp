#include "engine/persistence/save_file.hpp"

#include "engine/app/errors.hpp"
#include "engine/persistence/replace_file.hpp"
#include "engine/persistence/save_folder.hpp"

#include <iostream>
#include <utility>

namespace GE {

namespace {

std::string& latest_problem()
{
    static std::string problem;
    return problem;
}

std::string printable(const std::filesystem::path& path)
{
    // UTF-8, so that a profile name the narrow code page cannot hold still prints.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

bool write_save_file(const std::filesystem::path& name, const std::string& contents)
{
    std::filesystem::path path;
    try {
        path = save_path_for_writing(name);
    } catch (const GE_runtime_error& error) {
        path = save_path_for_reading(name);
        std::cerr << "warning: could not save " << printable(path) << ": " << error.what() << '\n';
        latest_problem() = "Could not save " + printable(path);
        return false;
    }
    // replace_file has said on stderr what went wrong.
    if (replace_file(path, contents))
        return true;
    latest_problem() = "Could not save " + printable(path);
    return false;
}

std::string take_save_problem() { return std::exchange(latest_problem(), std::string()); }

}  // namespace GE
