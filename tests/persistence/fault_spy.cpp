#include "tests/persistence/fault_spy.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <string>

namespace fault_spy {

namespace {

std::string failing_open;
int open_error = 0;
std::string failing_read;
int read_error = 0;
std::string made_first;
bool first_as_file = false;
std::string read_slowly;
std::size_t piece_bytes = 0;

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Whether fd is the file at path (the same file, whatever name it was opened by).
bool open_as(int fd, const std::string& path)
{
    struct stat open_file {};
    struct stat named {};
    return !path.empty() && ::fstat(fd, &open_file) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

}  // namespace

void fail_opening(const std::filesystem::path& path, int error)
{
    failing_open = path.string();
    open_error = error;
}

void fail_reading(const std::filesystem::path& path, int error)
{
    failing_read = path.string();
    read_error = error;
}

void read_in_pieces(const std::filesystem::path& path, std::size_t bytes)
{
    read_slowly = path.string();
    piece_bytes = bytes;
}

void make_first(const std::filesystem::path& path, bool as_file)
{
    made_first = path.string();
    first_as_file = as_file;
}

void stop()
{
    failing_open.clear();
    failing_read.clear();
    read_slowly.clear();
    made_first.clear();
}

}  // namespace fault_spy

extern "C" int open(const char* path, int flags, ...)
{
    using namespace fault_spy;
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, unsigned));
        va_end(arguments);
    }
    if (!failing_open.empty() && failing_open == path) {
        errno = open_error;
        return -1;
    }
    static const auto open_for_real = real<int (*)(const char*, int, ...)>("open");
    return open_for_real(path, flags, mode);
}

extern "C" ssize_t read(int fd, void* buffer, size_t size)
{
    using namespace fault_spy;
    if (open_as(fd, failing_read)) {
        errno = read_error;
        return -1;
    }
    if (open_as(fd, read_slowly))
        size = std::min(size, piece_bytes);
    static const auto read_for_real = real<ssize_t (*)(int, void*, size_t)>("read");
    return read_for_real(fd, buffer, size);
}

extern "C" int mkdir(const char* path, mode_t mode)
{
    using namespace fault_spy;
    static const auto mkdir_for_real = real<int (*)(const char*, mode_t)>("mkdir");
    if (!made_first.empty() && made_first == path) {
        made_first.clear();
        if (first_as_file)
            ::close(::open(path, O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
        else
            mkdir_for_real(path, 0700);
    }
    return mkdir_for_real(path, mode);
}
