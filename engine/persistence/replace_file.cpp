#include "engine/persistence/replace_file.hpp"

#include "engine/persistence/browser_storage.hpp"

#include <fstream>
#include <iostream>
#include <system_error>

namespace GE {

namespace {

bool write_new_file(const std::filesystem::path& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out)
        return false;
    out << contents;
    // Closing flushes: a full disk shows up here, not at the write.
    out.close();
    return !out.fail();
}

void warn_not_written(const std::filesystem::path& path)
{
    // UTF-8 so that a profile name the narrow code page cannot hold still prints.
    const std::u8string text = path.u8string();
    std::cerr << "warning: could not write " << std::string(text.begin(), text.end()) << '\n';
}

}  // namespace

bool replace_file(const std::filesystem::path& target, const std::string& contents)
{
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    if (write_new_file(temporary, contents)) {
        std::error_code error;
        std::filesystem::rename(temporary, target, error);
        if (!error) {
            keep_saved_files();
            return true;
        }
    }
    std::error_code ignored;
    // Only a file can be our own leftover; a folder standing under that name is not ours to remove.
    if (std::filesystem::is_regular_file(temporary, ignored))
        std::filesystem::remove(temporary, ignored);
    warn_not_written(target);
    return false;
}

}  // namespace GE
