#include "bench/startup_bench.hpp"

#include "bench/timing.hpp"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace bench {

namespace {

double milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

double monotonic_ms()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Run {
    Process_cost first;
    Process_cost shutdown;
    double peak_rss_mib = 0.0;
};

// This process's environment with the changes applied, as "NAME=value" texts.
std::vector<std::string> child_environment(const Child_environment& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (changes.set.count(name) == 0 &&
            std::find(changes.unset.begin(), changes.unset.end(), name) == changes.unset.end())
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes.set)
        entries.push_back(name + "=" + value);
    return entries;
}

// One run of the program, split at its first present by the report the child writes.
Run run_once(const std::string& program, const std::string& profile, std::vector<std::string>& environment)
{
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string report = profile + "/first-frame.txt";
    std::filesystem::remove(report);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(profile.c_str()),
                            const_cast<char*>(report.c_str()), nullptr};
    const double start = monotonic_ms();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error("lost the child " + program);
    const double end = monotonic_ms();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed (status " + std::to_string(status) + ")");
    std::ifstream in(report);
    double first_cpu = 0.0;
    double first_at = 0.0;
    double peak_kib = 0.0;
    if (!(in >> first_cpu >> first_at >> peak_kib))
        throw std::runtime_error(program + " presented no frame (no " + report + ")");
    const double cpu = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    return Run{Process_cost{first_cpu, first_at - start}, Process_cost{cpu - first_cpu, end - first_at},
               peak_kib / 1024.0};
}

struct Samples {
    std::vector<double> first_cpu, first_wall, shutdown_cpu, shutdown_wall, peak;
    void add(const Run& r)
    {
        peak.push_back(r.peak_rss_mib);
        first_cpu.push_back(r.first.cpu_ms);
        first_wall.push_back(r.first.wall_ms);
        shutdown_cpu.push_back(r.shutdown.cpu_ms);
        shutdown_wall.push_back(r.shutdown.wall_ms);
    }
    Phase_costs costs() const
    {
        auto least = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
        return Phase_costs{{least(first_cpu), least(first_wall)},
                           {median(first_cpu), median(first_wall)},
                           {least(shutdown_cpu), least(shutdown_wall)},
                           {median(shutdown_cpu), median(shutdown_wall)},
                           median(peak)};
    }
};

}  // namespace

Startup_figures measure_startup(const std::string& game_program, const std::string& bare_program,
                                const std::string& profile, int runs, const Child_environment& environment)
{
    std::vector<std::string> env = child_environment(environment);
    run_once(game_program, profile, env);
    run_once(bare_program, profile, env);
    Samples game, bare;
    for (int i = 0; i < runs; ++i) {
        // Each kind first in turn.
        if (i % 2 == 0) {
            bare.add(run_once(bare_program, profile, env));
            game.add(run_once(game_program, profile, env));
        } else {
            game.add(run_once(game_program, profile, env));
            bare.add(run_once(bare_program, profile, env));
        }
    }
    return Startup_figures{game.costs(), bare.costs(), runs};
}

}  // namespace bench
