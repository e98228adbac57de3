#include "tests/support/portable.hpp"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>

#ifndef _WIN32
#include <stdlib.h>
#endif

namespace test {

void set_env(const std::string& name, const std::string& value, bool overwrite)
{
    if (!overwrite && std::getenv(name.c_str()) != nullptr)
        return;
#ifdef _WIN32
    // _putenv_s updates the C runtime's copy and the process environment alike.
    _putenv_s(name.c_str(), value.c_str());
#else
    setenv(name.c_str(), value.c_str(), 1);
#endif
}

void unset_env(const std::string& name)
{
#ifdef _WIN32
    _putenv_s(name.c_str(), "");  // an empty value removes the variable
#else
    unsetenv(name.c_str());
#endif
}

std::filesystem::path make_temp_folder(const std::string& prefix)
{
    std::random_device seed;
    std::mt19937_64 draw(seed());
    const auto base = std::filesystem::temp_directory_path();
    for (int tries = 0; tries < 100; ++tries) {
        auto folder = base / (prefix + std::to_string(draw() % 1000000000u));
        std::error_code error;
        // create_directory is false when the folder was there already: someone else's, try again.
        if (std::filesystem::create_directory(folder, error))
            return folder;
    }
    throw std::runtime_error("could not make a temporary folder for " + prefix);
}

std::string narrow(const std::filesystem::path& path)
{
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace test
