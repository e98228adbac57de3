#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GE {

// A file opened for reading only when it is a regular file (links followed): a FIFO, a device or
// a folder is never opened in a way that waits for a writer or never ends.
// On Windows it is opened sharing read, write and delete, so a reader never stops another copy of
// the game from replacing the file.
class Regular_file {
public:
    // is_open() tells whether it worked; a missing file and a special file both leave it closed,
    // and an error that is neither says why in error().
    explicit Regular_file(const std::filesystem::path& path);
    Regular_file(const Regular_file&) = delete;
    Regular_file& operator=(const Regular_file&) = delete;
    ~Regular_file();

    bool is_open() const { return fd >= 0; }
    // Why a file that is there could not be opened (the system's reason: "Permission denied",
    // "Too many open files"); empty when it is open, missing, or not a regular file.
    const std::string& error() const { return why; }
    // Up to `size` bytes into `buffer`; 0 at the end of the file, -1 on an error (then error()
    // says which).
    long read(char* buffer, std::size_t size);

private:
    int fd = -1;
    std::string why;
};

// What reading a small save file found.
struct Save_file_contents {
    enum class Status { absent, read, unreadable };
    Status status = Status::absent;
    std::string bytes;   // read: at most the limit's bytes from the start
    std::string reason;  // unreadable: the system's reason
};

// At most `limit` bytes from the start of a small file the game keeps (settings, best score).
// Absent when the file or its folder is missing; a file that is there but not a regular file is
// absent too, with a warning on stderr naming it unless `tell_special` is false. A file that is
// there but cannot be opened or read (an I/O error, no permission, no descriptor left) is
// unreadable, never absent.
Save_file_contents read_save_file(const std::filesystem::path& path, std::size_t limit, bool tell_special = true);

// The whole of a regular file of at most `limit` bytes, for the data files the game reads whole
// (layouts, images, fonts, sounds). Otherwise empty, with `why` saying so in a few words: "the file
// is missing, unreadable or not a regular file", "the file cannot be read" or "the file is larger
// than <n> KB".
std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::size_t limit, std::string& why);

// Calls `line(text, ended)` with every line of a regular file, without its LF, until it returns
// false; `ended` tells whether a LF ended it (only the last line can lack one). A line longer than
// `max_line` bytes is skipped without being held in memory and counted in `overlong`. Returns
// false, calling nothing, when the path is not a regular file that can be read. A template, not a
// std::function, so that a million lines cost a million inlined calls.
template <class Line>
bool for_each_line(const std::filesystem::path& path, std::size_t max_line, Line&& line, std::size_t& overlong)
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
                go_on = line(std::string_view(current), true);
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
        line(std::string_view(current), false);
    return true;
}

}  // namespace GE
