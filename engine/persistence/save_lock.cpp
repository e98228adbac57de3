#include "engine/persistence/save_lock.hpp"

#include "engine/persistence/system_reason.hpp"

#include <algorithm>
#include <thread>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace GE {

namespace {

using Clock = std::chrono::steady_clock;

// Tries `attempt` until it says yes or no, pausing a little longer each time it says "busy"
// (up to 16 ms, so four copies taking turns each wait a few milliseconds), until `wait` is over.
enum class Try { taken, busy, failed };
template <typename Attempt>
Try keep_trying(std::chrono::milliseconds wait, Attempt attempt)
{
    const auto deadline = Clock::now() + wait;
    std::chrono::milliseconds pause{1};
    for (;;) {
        const Try result = attempt();
        const auto now = Clock::now();
        if (result != Try::busy || now >= deadline)
            return result;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds{16});
    }
}

}  // namespace

#ifdef _WIN32

Save_lock::Save_lock(const std::filesystem::path& folder, std::chrono::milliseconds wait)
    : file(folder / save_lock_file)
{
    // Shared every way, so the lock file never stands in the way of anything but the lock.
    const HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_WRITE_PROTECT)
            why = windows_reason(error);
        return;
    }
    DWORD error = 0;
    const Try result = keep_trying(wait, [&] {
        OVERLAPPED whole{};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
            return Try::taken;
        error = GetLastError();
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Try::busy : Try::failed;
    });
    locked = result == Try::taken;
    timed_out = result == Try::busy;
    if (result == Try::failed)
        why = windows_reason(error);
    if (locked)
        handle = h;
    else
        CloseHandle(h);
}

Save_lock::~Save_lock()
{
    if (handle == nullptr)
        return;
    OVERLAPPED whole{};
    UnlockFileEx(handle, 0, 1, 0, &whole);
    CloseHandle(handle);
}

#elif defined(__EMSCRIPTEN__)

// One page runs one copy of the game on one thread; tabs are kept apart where the page stores
// the files (see keep_saved_files).
Save_lock::Save_lock(const std::filesystem::path& folder, std::chrono::milliseconds)
    : file(folder / save_lock_file), locked(true)
{
}

Save_lock::~Save_lock() = default;

#else

Save_lock::Save_lock(const std::filesystem::path& folder, std::chrono::milliseconds wait)
    : file(folder / save_lock_file)
{
    // Never through a link planted under the name; never waiting for a FIFO's other end.
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        // A folder that cannot be written is for the save to report: it meets the same refusal.
        if (errno != EACCES && errno != EPERM && errno != EROFS)
            why = errno_reason(errno);
        return;
    }
    // flock, not fcntl: its lock belongs to the open file, so two openers in one process (threads,
    // tests) exclude each other as two processes do, and closing another descriptor keeps it.
    int error = 0;
    const Try result = keep_trying(wait, [&] {
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return error == EWOULDBLOCK ? Try::busy : Try::failed;
        }
        return Try::taken;
    });
    locked = result == Try::taken;
    timed_out = result == Try::busy;
    if (result == Try::failed)
        why = errno_reason(error);
    if (!locked) {
        ::close(fd);
        fd = -1;
    }
}

Save_lock::~Save_lock()
{
    // Closing the only descriptor of the open file releases the lock.
    if (fd >= 0)
        ::close(fd);
}

#endif

}  // namespace GE
