#include "engine/app/data_folder.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace GE {

std::vector<std::filesystem::path> data_folder_candidates(const Program& program,
                                                          const std::filesystem::path& executable_folder)
{
    if (const char* chosen = std::getenv(program.data_variable.c_str()); chosen != nullptr && *chosen != '\0')
        return {chosen};
    std::vector<std::filesystem::path> candidates;
    // An installed game finds the same folder from its executable and as the installed path.
    const auto add = [&](const std::filesystem::path& folder) {
        if (std::find(candidates.begin(), candidates.end(), folder) == candidates.end())
            candidates.push_back(folder);
    };
    if (!executable_folder.empty())
        add(executable_folder.lexically_normal());
    for (const std::filesystem::path folder : program.installed_data_folders) {
        if (folder.is_absolute())
            add(folder.lexically_normal());
        else if (!executable_folder.empty())
            add((executable_folder / folder).lexically_normal());
    }
    candidates.push_back(".");
    return candidates;
}

std::optional<std::filesystem::path> find_data_folder(const std::vector<std::filesystem::path>& candidates,
                                                      const std::filesystem::path& marker)
{
    for (const auto& folder : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / marker, error))
            return folder;
    }
    return std::nullopt;
}

std::filesystem::path executable_folder()
{
    // SDL resolves the links (/proc/self/exe on Linux), so a symlink on PATH finds the real folder.
    char* base = SDL_GetBasePath();
    if (base == nullptr)
        return {};
    // SDL's paths are UTF-8 on every system.
    std::filesystem::path folder(std::u8string(reinterpret_cast<const char8_t*>(base)));
    SDL_free(base);
    // "/usr/games/" names the folder itself: drop the empty last component.
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace GE
