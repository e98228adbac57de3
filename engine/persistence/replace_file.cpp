#include "engine/persistence/replace_file.hpp"

#include <iostream>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace GE {

namespace {

void warn_not_written(const std::filesystem::path& path)
{
    // UTF-8 so that a profile name the narrow code page cannot hold still prints.
    const std::u8string text = path.u8string();
    std::cerr << "warning: could not write " << std::string(text.begin(), text.end()) << '\n';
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
                    std::filesystem::path& temporary)
{
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = unique_name(target, attempt);
        fd = _wopen(temporary.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_TEXT, _S_IREAD | _S_IWRITE);
    }
    if (fd < 0) {
        temporary.clear();
        return false;
    }
    const bool written = _write(fd, contents.data(), static_cast<unsigned>(contents.size())) ==
                         static_cast<int>(contents.size());
    const bool flushed = written && _commit(fd) == 0;
    return _close(fd) == 0 && flushed;
}

bool move_over(const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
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
                    std::filesystem::path& temporary)
{
    std::string pattern = target.string() + ".XXXXXX.tmp";
    const int fd = ::mkostemps(pattern.data(), 4, O_CLOEXEC);
    if (fd < 0)
        return false;
    temporary = pattern;
    // Without the flush a power cut after the rename can leave the target empty on ext4 and
    // others that write the data later than the name.
    const bool written = write_all(fd, contents) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

bool move_over(const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return false;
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

#endif

}  // namespace

bool replace_file(const std::filesystem::path& target, const std::string& contents)
{
    std::filesystem::path temporary;
    if (write_new_file(target, contents, temporary) && move_over(temporary, target))
        return true;
    // Only the file made here is removed: the unique name cannot belong to anyone else.
    if (!temporary.empty())
        remove_file(temporary);
    warn_not_written(target);
    return false;
}

}  // namespace GE
