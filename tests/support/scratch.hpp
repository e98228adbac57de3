#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace test {

// A new empty folder under the system's temporary folder, removed with all it holds.
class Scratch_folder {
public:
    explicit Scratch_folder(const std::string& purpose);
    Scratch_folder(const Scratch_folder&) = delete;
    Scratch_folder& operator=(const Scratch_folder&) = delete;
    ~Scratch_folder();

    std::filesystem::path operator/(const std::string& name) const { return folder / name; }
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

// Makes `path` hold exactly `bytes`.
void write_bytes(const std::filesystem::path& path, const std::string& bytes);

// A FIFO at `path`: opening it for reading waits for a writer forever.
void make_fifo(const std::filesystem::path& path);

// Runs `work` on a thread of its own and waits for it at most `seconds`. When it does not finish
// in time, the FIFOs in `fifos` are opened for writing and closed, which releases a reader stuck
// on them, and false is returned (the thread may still run: the test has failed anyway).
bool finishes_within(double seconds, std::function<void()> work,
                     const std::vector<std::filesystem::path>& fifos = {});

}  // namespace test
