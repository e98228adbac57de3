#include "engine/persistence/progress_file.hpp"

#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/save_file.hpp"
#include "engine/persistence/save_folder.hpp"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

namespace GE {

std::int32_t load_best_score()
{
    // Any score fits in a few bytes; a huge file or /dev/zero must not be read whole.
    const auto bytes = read_save_file(save_path_for_reading("save.data"), 64);
    if (!bytes)
        return 0;
    std::istringstream in(*bytes);
    std::int32_t value = 0;
    // A number beyond 32 bits fails the read as letters do.
    if (!in || !(in >> value))
        return 0;
    // A score is never below 0: a negative number is damage, not a result.
    return std::max(value, 0);
}

bool save_best_score(std::int32_t value)
{
    // Read again just before writing: another copy of the game may have saved a higher score. A
    // folder or a device in the file's place is for the write to report, once.
    std::error_code error;
    const bool readable = std::filesystem::is_regular_file(save_path_for_reading("save.data"), error);
    const std::int32_t saved = readable ? load_best_score() : 0;
    return write_save_file("save.data", std::to_string(std::max(value, saved)));
}

}  // namespace GE
