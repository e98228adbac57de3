#include "tests/support/portable.hpp"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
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

std::string with_native_newlines(const std::string& text)
{
#ifdef _WIN32
    std::string native;
    for (const char c : text) {
        if (c == '\n')
            native += '\r';
        native += c;
    }
    return native;
#else
    return text;
#endif
}

void age(const std::filesystem::path& path, std::chrono::hours by)
{
#ifdef _WIN32
    HANDLE handle = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("could not open " + narrow(path) + " to age it");
    FILETIME written;
    bool done = GetFileTime(handle, nullptr, nullptr, &written) != 0;
    if (done) {
        ULARGE_INTEGER ticks;  // 100 ns each
        ticks.LowPart = written.dwLowDateTime;
        ticks.HighPart = written.dwHighDateTime;
        ticks.QuadPart -= static_cast<ULONGLONG>(by.count()) * 36000000000ull;
        written.dwLowDateTime = ticks.LowPart;
        written.dwHighDateTime = ticks.HighPart;
        done = SetFileTime(handle, nullptr, nullptr, &written) != 0;
    }
    CloseHandle(handle);
    if (!done)
        throw std::runtime_error("could not age " + narrow(path));
#else
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - by);
#endif
}

}  // namespace test
