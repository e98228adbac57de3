#pragma once

#include <filesystem>
#include <string>
#include <vector>

// This test program's own fsync stands in front of the C library's: it records what each call
// flushed, so tests can see that data reaches the disk before it is renamed into place, and it can
// fail on request as a dying disk does.
namespace sync_spy {

struct Call {
    bool folder;               // the flushed descriptor is a folder
    std::string bytes;         // a file's bytes at the moment of the flush
    std::string watched_bytes; // what the watched file held at that moment ("<none>" when missing)
};

// Starts a new record; `watched` is read at every flush.
void start(const std::filesystem::path& watched);
// Ends recording and failing; returns the calls since start().
std::vector<Call> stop();
// While recording, flushes of files (not folders) fail with EIO.
void fail_file_flushes(bool fail);

}  // namespace sync_spy
