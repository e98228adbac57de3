#include "tests/support/scratch.hpp"

#include "tests/support/portable.hpp"

#include <SDL.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace test {

Scratch_folder::Scratch_folder(const std::string& purpose)
{
    folder = make_temp_folder("tu-" + purpose + "-");
}

Scratch_folder::~Scratch_folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush())
        throw std::runtime_error("could not write " + path.string());
}

#ifdef _WIN32
bool posix_special_files() { return false; }

void make_fifo(const std::filesystem::path& path)
{
    throw std::runtime_error("Windows has no FIFOs: " + path.string());
}
#else
bool posix_special_files() { return true; }

void make_fifo(const std::filesystem::path& path)
{
    if (mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("could not make the FIFO " + path.string());
}
#endif

bool finishes_within(double seconds, std::function<void()> work, const std::vector<std::filesystem::path>& fifos)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([done, work = std::move(work)] {
        work();
        // SDL keeps its error text per thread; only SDL's own threads free it by themselves.
        SDL_TLSCleanup();
        done->set_value();
    }).detach();
    if (finished.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready)
        return true;
#ifndef _WIN32
    for (const auto& fifo : fifos) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
#else
    (void)fifos;
#endif
    // Give the released reader a moment, so it does not outlive the test's files.
    finished.wait_for(std::chrono::seconds(2));
    return false;
}

}  // namespace test
