#pragma once

#include <cstddef>
#include <filesystem>

// This test program's own open, read and mkdir stand in front of the C library's, to make the
// save files fail as a dying disk, a locked-down file or a second copy of the game makes them:
// only for the path given, only until stop().
namespace fault_spy {

// Opening `path` fails with `error` (EACCES: as for a file the player may not read).
void fail_opening(const std::filesystem::path& path, int error);
// Reading the file open as `path` fails with `error` (EIO: as on a dying disk).
void fail_reading(const std::filesystem::path& path, int error);
// Reading the file open as `path` hands over at most `bytes` at a time, as a network file system
// or a signal may.
void read_in_pieces(const std::filesystem::path& path, std::size_t bytes);
// Just before `path` is made, it appears, as when another copy of the game made it meanwhile;
// `as_file` makes it a file instead of a folder.
void make_first(const std::filesystem::path& path, bool as_file = false);
// Back to the C library's behaviour.
void stop();

}  // namespace fault_spy
