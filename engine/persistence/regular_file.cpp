#include "engine/persistence/regular_file.hpp"

#include <iostream>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace GE {

#ifdef _WIN32

// Windows has no FIFOs among plain paths; a device or folder is refused by the check.
Regular_file::Regular_file(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        fd = _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}

Regular_file::~Regular_file()
{
    if (fd >= 0)
        _close(fd);
}

long Regular_file::read(char* buffer, std::size_t size)
{
    return _read(fd, buffer, static_cast<unsigned>(size));
}

#else

// Opening without blocking, then asking the open descriptor what it is, leaves no gap in which
// the file could be swapped for a FIFO after the check.
Regular_file::Regular_file(const std::filesystem::path& path)
{
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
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
        if (n >= 0 || errno != EINTR)
            return static_cast<long>(n);
    }
}

#endif

std::optional<std::string> read_save_file(const std::filesystem::path& path, std::size_t limit)
{
    Regular_file file(path);
    if (!file.is_open()) {
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            const std::u8string name = path.u8string();
            std::cerr << "warning: ignoring " << std::string(name.begin(), name.end())
                      << ": not a regular file\n";
        }
        return std::nullopt;
    }
    std::string bytes(limit, '\0');
    std::size_t done = 0;
    while (done < limit) {
        const long n = file.read(bytes.data() + done, limit - done);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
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

bool for_each_line(const std::filesystem::path& path, std::size_t max_line,
                   const std::function<bool(std::string_view line, bool ended)>& line, std::size_t& overlong)
{
    Regular_file file(path);
    if (!file.is_open())
        return false;
    std::vector<char> buffer(64 * 1024);
    std::string current;
    current.reserve(max_line);
    bool too_long = false;
    for (long n; (n = file.read(buffer.data(), buffer.size())) > 0;) {
        const std::string_view chunk(buffer.data(), static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (std::size_t lf; (lf = chunk.find('\n', start)) != std::string_view::npos; start = lf + 1) {
            const std::string_view piece = chunk.substr(start, lf - start);
            bool go_on = true;
            if (too_long || current.size() + piece.size() > max_line) {
                ++overlong;
            } else if (current.empty()) {
                go_on = line(piece, true);
            } else {
                current.append(piece);
                go_on = line(current, true);
            }
            if (!go_on)
                return true;
            current.clear();
            too_long = false;
        }
        // The rest of the chunk starts a line the next chunk ends; only its first bytes are kept.
        const std::string_view rest = chunk.substr(start);
        if (!too_long && current.size() + rest.size() <= max_line)
            current.append(rest);
        else
            too_long = true;
    }
    if (too_long)
        ++overlong;
    else if (!current.empty())
        line(current, false);
    return true;
}

}  // namespace GE
