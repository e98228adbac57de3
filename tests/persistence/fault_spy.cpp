#include "tests/persistence/fault_spy.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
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

void make_first(const std::filesystem::path& path, bool as_file)
{
    made_first = path.string();
    first_as_file = as_file;
}

void stop()
{
    failing_open.clear();
    failing_read.clear();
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
    if (!failing_read.empty()) {
        struct stat open_file {};
        struct stat failing {};
        if (::fstat(fd, &open_file) == 0 && ::stat(failing_read.c_str(), &failing) == 0 &&
            open_file.st_dev == failing.st_dev && open_file.st_ino == failing.st_ino) {
            errno = read_error;
            return -1;
        }
    }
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
