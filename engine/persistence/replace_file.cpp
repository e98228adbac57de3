#include "engine/persistence/replace_file.hpp"

#include "engine/base/log.hpp"
#include "engine/persistence/system_reason.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace GE {

namespace {

void warn_not_written(const std::filesystem::path& path, const std::string& reason)
{
    // UTF-8 so that a profile name the narrow code page cannot hold still prints.
    const std::u8string text = path.u8string();
    GE::warn("could not write " + std::string(text.begin(), text.end()) + ": " + reason, path);
}

// Not empty, and every character one of `kind` (a <cctype> test).
template <typename Kind>
bool all_of(const std::string& text, Kind kind)
{
    for (const char c : text)
        if (kind(static_cast<unsigned char>(c)) == 0)
            return false;
    return !text.empty();
}

#ifdef _WIN32

// A name no other writer uses at the same time: process id, a counter and the clock.
std::filesystem::path unique_name(const std::filesystem::path& target, unsigned attempt)
{
    wchar_t suffix[64];
    std::swprintf(suffix, 64, L".%lu.%u.%llu.tmp", GetCurrentProcessId(), attempt,
                  static_cast<unsigned long long>(GetTickCount64()));
    std::filesystem::path temporary = target;
    temporary += suffix;
    return temporary;
}

// Creates the file exclusively (never an existing one, never through a link) and writes it
// through to the disk; returns false and leaves `temporary` empty when it could not be created.
bool write_new_file(const std::filesystem::path& target, const std::string& contents,
                    std::filesystem::path& temporary, std::string& reason)
{
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = unique_name(target, attempt);
        fd = _wopen(temporary.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_TEXT, _S_IREAD | _S_IWRITE);
    }
    if (fd < 0) {
        reason = errno_reason(errno);
        temporary.clear();
        return false;
    }
    const bool written = _write(fd, contents.data(), static_cast<unsigned>(contents.size())) ==
                         static_cast<int>(contents.size());
    const bool flushed = written && _commit(fd) == 0;
    if (!flushed)
        reason = errno_reason(errno);
    const bool closed = _close(fd) == 0;
    if (flushed && !closed)
        reason = errno_reason(errno);
    return closed && flushed;
}

// Named by the Windows 10 headers only; the values are the system's.
constexpr auto rename_info_ex = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
constexpr DWORD rename_replace_if_exists = 0x1;
constexpr DWORD rename_posix_semantics = 0x2;

// Renames with POSIX semantics (Windows 10 1709 and later): the target is replaced even while
// readers that share deleting, as the game's own do, have it open. False, with the error, where
// the system or the file system cannot.
bool rename_sharing_readers(const std::filesystem::path& temporary, const std::filesystem::path& target, DWORD& error)
{
    const HANDLE file = CreateFileW(temporary.c_str(), DELETE | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        return false;
    }
    const std::wstring& name = target.native();
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    // The flags share their place with ReplaceIfExists, which older headers name alone.
    const DWORD flags = rename_replace_if_exists | rename_posix_semantics;
    std::memcpy(buffer.data(), &flags, sizeof flags);
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, name.c_str(), name.size() * sizeof(wchar_t));
    const bool renamed = SetFileInformationByHandle(file, rename_info_ex, info, static_cast<DWORD>(buffer.size())) != 0;
    error = renamed ? 0 : GetLastError();
    CloseHandle(file);
    return renamed;
}

// A reader that opened the target without delete sharing (another program, an older copy of the
// game), or any reader where renames lack POSIX semantics, makes the replace fail for as long as
// it holds the file open, usually a moment: it is tried again for a few tenths of a second.
bool move_over(const std::filesystem::path& temporary, const std::filesystem::path& target, std::string& reason)
{
    for (DWORD pause = 10;; pause *= 2) {
        DWORD error = 0;
        if (rename_sharing_readers(temporary, target, error) ||
            MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        error = GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) || pause > 160) {
            reason = windows_reason(error);
            return false;
        }
        Sleep(pause);
    }
}

// "<target>.<process>.<attempt>.<clock>.tmp", as unique_name makes them.
bool is_own_temporary_part(const std::string& middle)
{
    std::size_t parts = 0;
    for (std::size_t start = 0; start <= middle.size(); ++parts) {
        const std::size_t dot = std::min(middle.find('.', start), middle.size());
        if (!all_of(middle.substr(start, dot - start), [](int c) { return std::isdigit(c); }))
            return false;
        start = dot + 1;
    }
    return parts == 3;
}

void remove_file(const std::filesystem::path& path) { _wunlink(path.c_str()); }

#else

bool write_all(int fd, const std::string& contents)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// mkstemp opens with O_CREAT | O_EXCL, which neither reuses an existing file nor follows a link
// planted under the name; the name is unique, so two writers never share a temporary file.
// Returns false and leaves `temporary` empty when it could not be created.
bool write_new_file(const std::filesystem::path& target, const std::string& contents,
                    std::filesystem::path& temporary, std::string& reason)
{
    std::string pattern = target.string() + ".XXXXXX.tmp";
    const int fd = ::mkostemps(pattern.data(), 4, O_CLOEXEC);
    if (fd < 0) {
        reason = errno_reason(errno);
        return false;
    }
    temporary = pattern;
    // Without the flush a power cut after the rename can leave the target empty on ext4 and
    // others that write the data later than the name.
    errno = 0;
    const bool written = write_all(fd, contents) && ::fsync(fd) == 0;
    if (!written)
        reason = errno != 0 ? errno_reason(errno) : "the disk took none of it";
    const bool closed = ::close(fd) == 0;
    if (written && !closed)
        reason = errno_reason(errno);
    return closed && written;
}

bool move_over(const std::filesystem::path& temporary, const std::filesystem::path& target, std::string& reason)
{
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        reason = errno_reason(errno);
        return false;
    }
    // The rename itself lives in the folder: flush it too, or a cut can bring the old file back.
    // Some file systems cannot flush a folder; the file is in place either way.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

void remove_file(const std::filesystem::path& path) { ::unlink(path.c_str()); }

// The six letters and digits mkostemps puts in place of "XXXXXX".
bool is_own_temporary_part(const std::string& middle)
{
    return middle.size() == 6 && all_of(middle, [](int c) { return std::isalnum(c); });
}

#endif

}  // namespace

bool replace_file(const std::filesystem::path& target, const std::string& contents, std::string& reason)
{
    std::filesystem::path temporary;
    if (write_new_file(target, contents, temporary, reason) && move_over(temporary, target, reason))
        return true;
    // Only the file made here is removed: the unique name cannot belong to anyone else.
    if (!temporary.empty())
        remove_file(temporary);
    warn_not_written(target, reason);
    return false;
}

bool replace_file(const std::filesystem::path& target, const std::string& contents)
{
    std::string reason;
    return replace_file(target, contents, reason);
}

bool is_temporary_name(const std::string& name, const std::string& target)
{
    const std::string end = ".tmp";
    return name.size() > target.size() + 1 + end.size() && name.compare(0, target.size(), target) == 0 &&
           name[target.size()] == '.' && name.compare(name.size() - end.size(), end.size(), end) == 0 &&
           is_own_temporary_part(name.substr(target.size() + 1, name.size() - target.size() - 1 - end.size()));
}

bool move_file(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason)
{
    return move_over(from, to, reason);
}

}  // namespace GE
