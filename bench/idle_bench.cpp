#include "bench/idle_bench.hpp"

#include "bench/child_process.hpp"
#include "bench/timing.hpp"
#include "bench/virtual_x_server.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

namespace bench {

namespace {

void sleep_seconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

std::string first_line(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

Idle_figures measure_idle(const std::string& driver, const std::vector<Idle_program>& programs,
                          const Idle_options& options, const std::string& work_folder)
{
    Idle_figures figures;
    figures.driver = driver;
    std::map<std::string, std::string> set{{"SDL_AUDIODRIVER", "dummy"}};
    std::vector<std::string> unset;
    std::unique_ptr<Virtual_x_server> x_server;
    if (driver == "dummy") {
        set["SDL_VIDEODRIVER"] = "dummy";
        set["SDL_RENDER_DRIVER"] = "software";
    } else {
        if (!on_path("Xvfb")) {
            figures.skipped = "Xvfb is not installed (tools/setup.sh installs it)";
            return figures;
        }
        x_server = std::make_unique<Virtual_x_server>();
        set["SDL_VIDEODRIVER"] = "x11";
        set["DISPLAY"] = x_server->display;
        unset.push_back("SDL_RENDER_DRIVER");
    }
    const std::size_t n = programs.size();
    std::vector<std::vector<double>> percent(n);
    std::vector<std::string> outputs(n);
    for (int round = 0; round < options.rounds; ++round) {
        std::vector<std::unique_ptr<Child_process>> children(n);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(round)) % n;
            const std::string output = work_folder + "/idle-" + std::to_string(i) + ".txt";
            auto environment = set;
            if (const auto& profile = programs[i].fresh_profile; !profile.empty()) {
                std::filesystem::remove_all(profile);
                std::filesystem::create_directories(profile);
                environment["HOME"] = environment["USERPROFILE"] = profile;
            }
            children[i] = std::make_unique<Child_process>(programs[i].program, programs[i].arguments, environment, unset,
                                                          output);
        }
        sleep_seconds(options.settle_s);
        std::vector<double> before(n);
        const auto start = Clock::now();
        for (std::size_t i = 0; i < n; ++i)
            before[i] = children[i]->cpu_ns();
        sleep_seconds(options.window_s);
        const double wall_ns = seconds_between(start, Clock::now()) * 1e9;
        for (std::size_t i = 0; i < n; ++i) {
            const double used = children[i]->cpu_ns() - before[i];
            if (!children[i]->running())
                throw std::runtime_error(programs[i].name + " ended early under " + driver);
            percent[i].push_back(used / wall_ns * 100.0);
        }
        for (auto& child : children)
            child->interrupt();
        for (std::size_t i = 0; i < n; ++i) {
            if (!children[i]->stop())
                throw std::runtime_error(programs[i].name + " did not stop cleanly on SIGINT under " + driver +
                                         " (" + children[i]->how_it_ended() + ")");
            outputs[i] = first_line(work_folder + "/idle-" + std::to_string(i) + ".txt");
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        figures.rows.push_back(Idle_row{programs[i].name, *std::min_element(percent[i].begin(), percent[i].end()),
                                        median(percent[i]), outputs[i]});
    return figures;
}

}  // namespace bench
