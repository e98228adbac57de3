#include "engine/persistence/progress_file.hpp"

#include "engine/persistence/save_file.hpp"
#include "engine/persistence/save_folder.hpp"

#include <algorithm>
#include <fstream>
#include <string>

namespace GE {

std::int32_t load_best_score()
{
    std::ifstream in(save_path_for_reading("save.data"));
    std::int32_t value = 0;
    // A number beyond 32 bits fails the read as letters do.
    if (!in || !(in >> value))
        return 0;
    // A score is never below 0: a negative number is damage, not a result.
    return std::max(value, 0);
}

bool save_best_score(std::int32_t value)
{
    // Read again just before writing: another copy of the game may have saved a higher score.
    return write_save_file("save.data", std::to_string(std::max(value, load_best_score())));
}

}  // namespace GE
