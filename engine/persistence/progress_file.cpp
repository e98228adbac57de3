#include "engine/persistence/progress_file.hpp"

#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/replace_file.hpp"
#include "engine/persistence/save_folder.hpp"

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
    return value;
}

void save_best_score(std::int32_t value)
{
    const auto path = save_path_for_writing("save.data");
    replace_file(path, std::to_string(value));
}

}  // namespace GE
