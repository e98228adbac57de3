#include "bench/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace bench {

namespace {

std::vector<std::string> environment(const std::map<std::string, std::string>& set, const std::vector<std::string>& unset)
{
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool dropped = set.count(name) != 0;
        for (const auto& u : unset)
            dropped = dropped || u == name;
        if (!dropped)
            entries.push_back(entry);
    }
    for (const auto& [name, value] : set)
        entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (auto& t : texts)
        result.push_back(t.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

Child_process::Child_process(const std::string& program, const std::vector<std::string>& arguments,
                             const std::map<std::string, std::string>& set, const std::vector<std::string>& unset,
                             const std::string& output_file, int pass_fd)
{
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = environment(set, unset);
    auto argv = pointers(args);
    auto envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output_file.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (pass_fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, pass_fd, 3);
    // A benchmark started from a script's background job inherits SIGINT ignored, and SDL leaves an
    // ignored signal alone: the children get the default back, so SIGINT reaches SDL as a quit.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawn(&id, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
}

Child_process::~Child_process()
{
    if (!reaped)
        stop(2000);
}

double Child_process::cpu_ns() const
{
    // The first field of each thread's schedstat is its time on a CPU in nanoseconds.
    double total = 0.0;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(id) + "/task", ignored)) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0.0;
        if (in >> ns)
            total += ns;
    }
    return total;
}

bool Child_process::running()
{
    if (reaped)
        return false;
    if (waitpid(id, &status, WNOHANG) == id)
        reaped = true;
    return !reaped;
}

void Child_process::interrupt()
{
    if (!interrupted && running())
        kill(id, SIGINT);
    interrupted = true;
}

bool Child_process::stop(int grace_ms)
{
    if (running()) {
        interrupt();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(grace_ms);
        while (running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!reaped) {
            kill(id, SIGKILL);
            waitpid(id, &status, 0);
            reaped = true;
            killed = true;
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Child_process::how_it_ended() const
{
    if (killed)
        return "killed after the grace period";
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace bench
