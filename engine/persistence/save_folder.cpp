#include "engine/persistence/save_folder.hpp"

#include "engine/app/errors.hpp"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <direct.h>
#include <windows.h>
#else
#include <cstdlib>
#include <system_error>
#endif

namespace GE {

namespace {

std::filesystem::path& save_folder()
{
    static std::filesystem::path folder{"Default Game"};
    return folder;
}

#ifdef _WIN32

std::filesystem::path profile_folder()
{
    wchar_t buffer[260];
    const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", buffer, 260);
    // 0 means unset or empty; 260 or more means the value did not fit and the buffer holds nothing.
    if (length == 0 || length >= 260)
        return L".";
    return std::wstring(buffer, length);
}

// Exactly one backslash between components, as the profile's own paths are written.
std::filesystem::path join(const std::filesystem::path& base, const std::filesystem::path& component)
{
    return std::filesystem::path(base.native() + L'\\' + component.native());
}

bool is_folder(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool make_folder(const std::filesystem::path& path) { return _wmkdir(path.c_str()) == 0; }

#else

std::filesystem::path profile_folder()
{
    for (const char* name : {"USERPROFILE", "HOME"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return ".";
}

std::filesystem::path join(const std::filesystem::path& base, const std::filesystem::path& component)
{
    return base / component;
}

bool is_folder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool make_folder(const std::filesystem::path& path)
{
    // One level only: a missing profile folder is an error, not something to invent.
    std::error_code error;
    std::filesystem::create_directory(path, error);
    return !error;
}

#endif

std::filesystem::path save_path(const std::filesystem::path& file, bool make_missing_folders)
{
    std::filesystem::path path = profile_folder();
    for (const std::filesystem::path& folder : {std::filesystem::path("Documents"),
                                                std::filesystem::path("My Games"), save_folder()}) {
        path = join(path, folder);
        if (make_missing_folders && !is_folder(path) && !make_folder(path))
            throw GE_runtime_error("Can not make a directory");
    }
    return join(path, file);
}

}  // namespace

void set_save_folder(const std::string& title)
{
#ifdef _WIN32
    // The title is plain ASCII: each character becomes the wide character of the same code.
    std::wstring wide;
    for (const unsigned char c : title)
        wide += static_cast<wchar_t>(c);
    save_folder() = wide;
#else
    save_folder() = title;
#endif
}

std::filesystem::path save_path_for_reading(const std::filesystem::path& file) { return save_path(file, false); }

std::filesystem::path save_path_for_writing(const std::filesystem::path& file) { return save_path(file, true); }

}  // namespace GE
