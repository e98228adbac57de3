#include "tests/support/scratch.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    std::string pattern = (std::filesystem::temp_directory_path() / ("tu-" + purpose + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder");
    folder = pattern;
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

void make_fifo(const std::filesystem::path& path)
{
    if (mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("could not make the FIFO " + path.string());
}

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
    for (const auto& fifo : fifos) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    // Give the released reader a moment, so it does not outlive the test's files.
    finished.wait_for(std::chrono::seconds(2));
    return false;
}

}  // namespace test
