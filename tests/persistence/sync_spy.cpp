#include "tests/persistence/sync_spy.hpp"

#include "tests/persistence/fresh_profile.hpp"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sync_spy {

namespace {

bool recording = false;
bool failing = false;
std::filesystem::path watched_file;
std::vector<Call> calls;

std::string bytes_of(int fd)
{
    std::string bytes;
    char buffer[256];
    off_t offset = 0;
    for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, offset)) > 0; offset += n)
        bytes.append(buffer, static_cast<std::size_t>(n));
    return bytes;
}

}  // namespace

void start(const std::filesystem::path& watched)
{
    watched_file = watched;
    calls.clear();
    recording = true;
}

std::vector<Call> stop()
{
    recording = false;
    failing = false;
    return calls;
}

void fail_file_flushes(bool fail) { failing = fail; }

}  // namespace sync_spy

extern "C" int fsync(int fd)
{
    using namespace sync_spy;
    if (recording) {
        struct stat info {};
        ::fstat(fd, &info);
        const bool folder = S_ISDIR(info.st_mode);
        std::error_code error;
        const std::string watched = std::filesystem::exists(watched_file, error)
                                        ? persistence_test::read_file(watched_file)
                                        : std::string("<none>");
        calls.push_back(Call{folder, folder ? std::string() : bytes_of(fd), watched});
        if (failing && !folder) {
            errno = EIO;
            return -1;
        }
    }
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}
