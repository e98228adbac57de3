#include "bench/startup_bench.hpp"

#include "bench/timing.hpp"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <stdexcept>
#include <vector>

extern char** environ;

namespace bench {

namespace {

double milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

// One run of the program, measured by the kernel's accounting of the child.
Process_cost run_once(const std::string& program, const std::string& argument)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ); error != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error("lost the child " + program);
    const double wall = seconds_between(start, Clock::now()) * 1e3;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed (status " + std::to_string(status) + ")");
    return Process_cost{milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), wall};
}

}  // namespace

Startup_figures measure_startup(const std::string& game_program, const std::string& bare_program,
                                const std::string& profile, int runs)
{
    run_once(game_program, profile);
    run_once(bare_program, profile);
    std::vector<double> game_cpu, game_wall, bare_cpu, bare_wall;
    for (int i = 0; i < runs; ++i) {
        const Process_cost bare = run_once(bare_program, profile);
        const Process_cost game = run_once(game_program, profile);
        bare_cpu.push_back(bare.cpu_ms);
        bare_wall.push_back(bare.wall_ms);
        game_cpu.push_back(game.cpu_ms);
        game_wall.push_back(game.wall_ms);
    }
    Startup_figures figures;
    figures.game = Process_cost{median(game_cpu), median(game_wall)};
    figures.bare = Process_cost{median(bare_cpu), median(bare_wall)};
    figures.runs = runs;
    return figures;
}

}  // namespace bench
