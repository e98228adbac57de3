#include "tests/support/profile.hpp"

#include <stdlib.h>

#include <cctype>

namespace test {

void use_profile(const std::filesystem::path& folder)
{
#ifdef _WIN32
    _wputenv_s(L"USERPROFILE", folder.c_str());
    _wputenv_s(L"HOME", folder.c_str());
    _putenv_s("XDG_DATA_HOME", "");
#else
    setenv("USERPROFILE", folder.c_str(), 1);
    setenv("HOME", folder.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
#endif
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
