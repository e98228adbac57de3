#include "engine/persistence/progress_file.hpp"

#include "engine/persistence/replace_file.hpp"
#include "engine/persistence/save_folder.hpp"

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
    return value;
}

void save_best_score(std::int32_t value)
{
    const auto path = save_path_for_writing("save.data");
    replace_file(path, std::to_string(value));
}

}  // namespace GE
