#include "tests/support/profile.hpp"

#include <stdlib.h>

#include <cctype>

namespace test {

void use_profile(const std::filesystem::path& folder)
{
    setenv("USERPROFILE", folder.c_str(), 1);
    setenv("HOME", folder.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
}

std::filesystem::path game_folder(const std::filesystem::path& profile, const std::string& title)
{
#ifdef _WIN32
    return profile / "Documents" / "My Games" / title;
#else
    std::string name;
    for (const unsigned char c : title)
        name += c == ' ' ? '-' : static_cast<char>(std::tolower(c));
    return profile / ".local" / "share" / name;
#endif
}

}  // namespace test
