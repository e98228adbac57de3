#include "engine/persistence/save_folder.hpp"

#include "engine/base/errors.hpp"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <direct.h>
#include <windows.h>

#include <cerrno>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>
#endif

namespace GE {

namespace {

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

// A folder another copy of the game made meanwhile is as good as one made here.
bool make_folder(const std::filesystem::path& path)
{
    return _wmkdir(path.c_str()) == 0 || (errno == EEXIST && is_folder(path));
}

std::filesystem::path save_path(const std::filesystem::path& name, const std::filesystem::path& file,
                                bool make_missing_folders)
{
    std::filesystem::path path = profile_folder();
    for (const std::filesystem::path& folder : {std::filesystem::path("Documents"),
                                                std::filesystem::path("My Games"), name}) {
        path = join(path, folder);
        if (make_missing_folders && !is_folder(path) && !make_folder(path))
            throw GE_runtime_error("Cannot make a directory");
    }
    return join(path, file);
}

#else

std::filesystem::path home_folder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return home;
    // Started without a HOME (by a service, `env -i`, some cron jobs): the user still has one.
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir != '\0')
        return entry->pw_dir;
    return {};
}

// "Tarnavel Umbrane" -> "tarnavel-umbrane", as folders under the XDG data folder are named.
std::filesystem::path xdg_folder_name(const std::filesystem::path& title)
{
    std::string name;
    for (const char c : title.string())
        name += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool is_folder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Private to the user, as the XDG base folders are meant to be. A folder another copy of the game
// made meanwhile is as good as one made here.
bool make_folder(const std::filesystem::path& path)
{
    return mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && is_folder(path));
}

// The folder that must exist already, then each folder below it that writing makes when missing;
// empty when there is nowhere to save. An XDG_DATA_HOME that does not exist yet is made whole; a
// missing home folder is never made.
std::vector<std::filesystem::path> folders_on_the_way(const std::filesystem::path& name)
{
    std::vector<std::filesystem::path> folders;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are ignored: they would depend on the current folder.
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        const std::filesystem::path data_home = std::filesystem::path(xdg).lexically_normal();
        folders.push_back(data_home.root_path());
        for (const auto& part : data_home.relative_path())
            if (!part.empty())
                folders.push_back(folders.back() / part);
    } else {
        const std::filesystem::path home = home_folder();
        if (home.empty())
            return {};
        folders = {home, home / ".local", home / ".local" / "share"};
    }
    folders.push_back(folders.back() / xdg_folder_name(name));
    return folders;
}

#endif

// The title is plain ASCII: on Windows each character becomes the wide character of the same code.
std::filesystem::path folder_name(const std::string& title)
{
#ifdef _WIN32
    std::wstring wide;
    for (const unsigned char c : title)
        wide += static_cast<wchar_t>(c);
    return wide;
#else
    return title;
#endif
}

}  // namespace

Save_folder::Save_folder(const std::string& title) : name(folder_name(title)) {}

#ifdef _WIN32

std::filesystem::path Save_folder::path() const { return save_path(name, "", false).parent_path(); }

std::filesystem::path Save_folder::old_path() const { return {}; }

std::filesystem::path Save_folder::path_for_reading(const std::filesystem::path& file) const
{
    return save_path(name, file, false);
}

std::filesystem::path Save_folder::path_for_writing(const std::filesystem::path& file) const
{
    return save_path(name, file, true);
}

#else

std::filesystem::path Save_folder::path() const
{
    const auto folders = folders_on_the_way(name);
    return folders.empty() ? std::filesystem::path{} : folders.back();
}

std::filesystem::path Save_folder::old_path() const
{
    const std::filesystem::path home = home_folder();
    return home.empty() ? home : home / "Documents" / "My Games" / name;
}

std::filesystem::path Save_folder::path_for_reading(const std::filesystem::path& file) const
{
    const std::filesystem::path folder = path();
    if (folder.empty())
        return {};
    std::error_code error;
    if (!std::filesystem::exists(folder / file, error)) {
        // Saves from before the move to the XDG folder; the next write goes to the new folder.
        const std::filesystem::path old_folder = old_path();
        if (!old_folder.empty() && std::filesystem::is_regular_file(old_folder / file, error))
            return old_folder / file;
    }
    return folder / file;
}

std::filesystem::path Save_folder::path_for_writing(const std::filesystem::path& file) const
{
    const auto folders = folders_on_the_way(name);
    if (folders.empty())
        throw GE_runtime_error("No home folder to save " + file.string() + " in");
    // The first one must exist; each one after it is made, one level at a time, when missing.
    for (std::size_t i = 1; i < folders.size(); ++i)
        if (!is_folder(folders[i]) && (!is_folder(folders[i - 1]) || !make_folder(folders[i])))
            throw GE_runtime_error("Cannot make a directory");
    return folders.back() / file;
}

#endif

}  // namespace GE
