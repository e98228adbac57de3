#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace GE {

// The file in the save folder whose lock copies of the game take to read, merge and replace a
// save file one at a time. It stays in the folder: removing it would let two copies lock two files.
inline constexpr const char* save_lock_file = "saves.lock";

// An advisory lock on the save folder's lock file (flock on POSIX, LockFileEx on Windows), held
// while it lives. Other programs are not kept out; only other holders of the same lock wait.
class Save_lock {
public:
    // How long a save waits for another copy before it goes ahead without the lock.
    static constexpr std::chrono::milliseconds default_wait{1000};

    // Waits up to `wait` (0: one try) for the lock of `folder`, making the lock file when missing.
    // Never throws: held() tells whether it was taken and problem() why not.
    explicit Save_lock(const std::filesystem::path& folder, std::chrono::milliseconds wait = default_wait);
    Save_lock(const Save_lock&) = delete;
    Save_lock& operator=(const Save_lock&) = delete;
    ~Save_lock();

    bool held() const { return locked; }
    // Another copy held the lock for the whole wait.
    bool busy() const { return timed_out; }
    // Why the lock file could not be opened or locked (the system's reason); empty when it was
    // held, busy, or refused for a reason the save itself meets (a folder that cannot be written).
    const std::string& problem() const { return why; }
    std::filesystem::path path() const { return file; }

private:
    std::filesystem::path file;
    bool locked = false;
    bool timed_out = false;
    std::string why;
#ifdef _WIN32
    void* handle = nullptr;
#else
    int fd = -1;
#endif
};

}  // namespace GE
