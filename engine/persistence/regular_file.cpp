#include "engine/persistence/regular_file.hpp"

#include "engine/base/log.hpp"
#include "engine/persistence/system_reason.hpp"

#include <system_error>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace GE {

#ifdef _WIN32

// Windows has no FIFOs among plain paths; a folder fails to open (it needs backup semantics) and
// a device is refused by its type.
Regular_file::Regular_file(const std::filesystem::path& path)
{
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(path.c_str());
        const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && !folder)
            why = windows_reason(error);
        return;
    }
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return;
    }
    // The descriptor owns the handle from here on: closing it closes both.
    fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        why = errno_reason(errno);
        CloseHandle(handle);
    }
}

Regular_file::~Regular_file()
{
    if (fd >= 0)
        _close(fd);
}

long Regular_file::read(char* buffer, std::size_t size)
{
    const int n = _read(fd, buffer, static_cast<unsigned>(size));
    if (n < 0)
        why = errno_reason(errno);
    return n;
}

#else

// Opening without blocking, then asking the open descriptor what it is, leaves no gap in which
// the file could be swapped for a FIFO after the check.
Regular_file::Regular_file(const std::filesystem::path& path)
{
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Missing, or a missing folder (or a file where a folder should be) on the way.
        if (errno != ENOENT && errno != ENOTDIR)
            why = errno_reason(errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fd = -1;
    }
}

Regular_file::~Regular_file()
{
    if (fd >= 0)
        ::close(fd);
}

long Regular_file::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno != EINTR) {
            why = errno_reason(errno);
            return -1;
        }
    }
}

#endif

Save_file_contents read_save_file(const std::filesystem::path& path, std::size_t limit, bool tell_special)
{
    using Status = Save_file_contents::Status;
    Regular_file file(path);
    if (!file.is_open()) {
        if (!file.error().empty())
            return {Status::unreadable, {}, file.error()};
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (tell_special && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            const std::u8string name = path.u8string();
            GE::warn("ignoring " + std::string(name.begin(), name.end()) + ": not a regular file", path);
        }
        return {};
    }
    std::string bytes(limit, '\0');
    std::size_t done = 0;
    while (done < limit) {
        const long n = file.read(bytes.data() + done, limit - done);
        if (n < 0)
            return {Status::unreadable, {}, file.error()};
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return {Status::read, bytes, {}};
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::size_t limit, std::string& why)
{
    Regular_file file(path);
    if (!file.is_open()) {
        why = "the file is missing, unreadable or not a regular file";
        return std::nullopt;
    }
    std::string bytes;
    std::vector<char> buffer(64 * 1024);
    for (long n; (n = file.read(buffer.data(), buffer.size())) != 0;) {
        if (n < 0) {
            why = "the file cannot be read";
            return std::nullopt;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        if (bytes.size() > limit) {
            why = "the file is larger than " + std::to_string(limit / 1024) + " KB";
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace GE
