// The game's performance figures, each beside the bare work it cannot avoid, measured in one run:
// frame cost per screen, heap allocations per frame, a switcher click, start-up, the word list.
// Run from the run folder (bench/run.sh does), which holds the files the game opens.
#include "bench/allocation_counter.hpp"
#include "bench/frame_bench.hpp"
#include "bench/headless.hpp"
#include "bench/startup_bench.hpp"
#include "bench/word_list_bench.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr double replay_goal = 1.05;
constexpr double startup_goal = 1.5;
constexpr double word_list_goal_ms = 30.0;
constexpr int word_list_lines = 100000;
constexpr unsigned word_list_seed = 20240601;

struct Options {
    bench::Frame_options frames;
    int startup_runs = 10;
    int word_list_runs = 9;
};

// "--quick" gives a rough run in a few seconds, for checking that the benchmark works.
Options parse_options(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            options.frames.frames = 200;
            options.frames.warm_up = 20;
            options.frames.rounds = 3;
            options.frames.counted_frames = 100;
            options.frames.clicks = 200;
            options.startup_runs = 3;
            options.word_list_runs = 3;
        } else {
            throw std::runtime_error(std::string("unknown option ") + argv[i] + " (only --quick is known)");
        }
    }
    return options;
}

// The benchmark's own profile folder: the game reads and writes its saves there, never a player's.
class Temporary_profile {
public:
    Temporary_profile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tu-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~Temporary_profile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    Temporary_profile(const Temporary_profile&) = delete;
    Temporary_profile& operator=(const Temporary_profile&) = delete;

    std::filesystem::path path;
};

// Every file the game opens lives in the run folder; started elsewhere, go there.
void enter_run_folder()
{
    if (std::filesystem::exists("main_menu.xml") && std::filesystem::exists("dictionary.txt"))
        return;
    std::cerr << "note: not started in the run folder; changing to " << TU_RUN_DIR << '\n';
    std::filesystem::current_path(TU_RUN_DIR);
}

int nproc()
{
    FILE* pipe = popen("nproc", "r");
    if (!pipe)
        return -1;
    int count = -1;
    if (std::fscanf(pipe, "%d", &count) != 1)
        count = -1;
    pclose(pipe);
    return count;
}

std::string fixed(double value, int decimals)
{
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    return out.str();
}

std::string padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

const char* verdict(bool met) { return met ? "ok" : "OVER GOAL"; }

// Whole numbers as such, anything else with two decimals.
std::string per_frame(long count, int frames)
{
    const double value = static_cast<double>(count) / frames;
    return value == std::floor(value) ? std::to_string(static_cast<long>(value)) : fixed(value, 2);
}

void print_frames(const bench::Frame_figures& f, const bench::Frame_options& o)
{
    std::cout << "\nframe cost: " << f.width << " x " << f.height << ", renderer \"" << f.renderer_name
              << "\", dummy video driver (no vsync), bare frame = clear + " << f.stripes << " stripes + present\n"
              << "  " << o.rounds << " rounds of " << o.frames << " frames each (after " << o.warm_up
              << " warm-up frames), bare and screen\n"
              << "  alternating in chunks of 100 frames; minimum and median over the rounds\n";
    std::cout << "  screen time against the bare frame (no goal: the screen's own pictures cost what they cost) and\n"
              << "  against a replay of the same frame's recorded SDL calls (what the engine adds; goal <= "
              << fixed(replay_goal, 2) << ")\n";
    std::cout << "  " << padded("screen", 22) << padded("calls", 7) << padded("bare us", 9) << padded("replay us", 11)
              << padded("screen us", 11) << padded("/bare min med", 15) << padded("/replay min med", 17) << '\n';
    for (const auto& s : f.screens)
        std::cout << "  " << padded(s.name, 22) << padded(std::to_string(s.draw_calls), 7) << padded(fixed(s.bare_us, 1), 9)
                  << padded(fixed(s.replay_us, 1), 11) << padded(fixed(s.screen_us, 1), 11)
                  << padded(fixed(s.ratio_min, 2) + " " + fixed(s.ratio, 2), 15)
                  << padded(fixed(s.replay_ratio_min, 3) + " " + fixed(s.replay_ratio, 3), 17)
                  << verdict(s.replay_ratio <= replay_goal) << '\n';
    std::cout << "\nheap allocations over " << f.counted_frames
              << " steady-state frames (main thread: operator new / SDL_malloc / malloc; other threads apart)\n";
    std::cout << "  " << padded("screen", 22) << padded("new", 7) << padded("SDL", 7) << padded("malloc", 8)
              << padded("others", 8) << padded("per frame", 11) << "goal 0\n";
    auto row = [&](const std::string& name, const bench::Allocation_counts& a) {
        std::cout << "  " << padded(name, 22) << padded(std::to_string(a.cpp_new), 7) << padded(std::to_string(a.sdl), 7)
                  << padded(std::to_string(a.c_malloc), 8) << padded(std::to_string(a.other_threads), 8)
                  << padded(per_frame(a.main_thread(), f.counted_frames), 11);
    };
    for (const auto& s : f.screens) {
        row(s.name, s.allocations);
        std::cout << verdict(s.allocations.main_thread() == 0) << '\n';
    }
    row("bare frame (control)", f.bare_allocations);
    std::cout << "(control: SDL's own work)\n";
    for (const auto& s : f.screens) {
        if (s.traces.empty())
            continue;
        std::cout << "  first allocations of \"" << s.name << "\":\n";
        for (const auto& line : s.traces)
            std::cout << "    " << line << '\n';
    }

    std::cout << "\nswitcher click (handle_click at the first switcher's centre while playing, level 8)\n"
              << "  " << fixed(f.click_us, 1) << " us per click, " << fixed(f.click_ratio, 2)
              << " play frames; heap allocations per click " << per_frame(f.click_allocations.main_thread(), f.counted_frames)
              << " (new " << f.click_allocations.cpp_new << ", SDL " << f.click_allocations.sdl << ", malloc "
              << f.click_allocations.c_malloc << " over " << f.counted_frames << " clicks; no goal: a click re-renders"
              << " the attempts number)\n";
}

void print_startup(const bench::Startup_figures& s, double cpu_ratio, double wall_ratio)
{
    std::cout << "\nstart-up to first presented frame, plus shutdown (child processes, " << s.runs
              << " runs each, medians)\n"
              << "  " << padded("program", 22) << padded("cpu ms", 10) << "wall ms\n"
              << "  " << padded("game", 22) << padded(fixed(s.game.cpu_ms, 1), 10) << fixed(s.game.wall_ms, 1) << '\n'
              << "  " << padded("bare SDL program", 22) << padded(fixed(s.bare.cpu_ms, 1), 10) << fixed(s.bare.wall_ms, 1)
              << '\n'
              << "  ratio cpu " << fixed(cpu_ratio, 2) << " (goal <= " << fixed(startup_goal, 1) << ", "
              << verdict(cpu_ratio <= startup_goal) << "), wall " << fixed(wall_ratio, 2) << '\n';
}

void print_word_list(const bench::Word_list_figures& w, double ratio)
{
    std::cout << "\nword list: " << w.lines << " generated lines (3 to 12 letters, some with a space), "
              << w.stored << " words kept\n"
              << "  load_dictionary " << fixed(w.load_ms, 2) << " ms (goal < " << fixed(word_list_goal_ms, 0) << ", "
              << verdict(w.load_ms < word_list_goal_ms) << "), std::getline into a vector " << fixed(w.getline_ms, 2)
              << " ms, ratio " << fixed(ratio, 2) << '\n';
}

int run(const Options& options)
{
    Temporary_profile profile;
    setenv("USERPROFILE", profile.path.c_str(), 1);
    enter_run_folder();

    std::cout << "cores: std::thread::hardware_concurrency " << std::thread::hardware_concurrency() << ", nproc "
              << nproc() << '\n'
              << "run folder: " << std::filesystem::current_path().string() << '\n'
              << std::flush;

    const bench::Frame_figures frames = bench::measure_frames(options.frames);
    print_frames(frames, options.frames);
    std::cout << std::flush;

    const auto startup = bench::measure_startup(TU_BENCH_FIRST_FRAME, TU_BENCH_BARE_START, profile.path.string(),
                                                options.startup_runs);
    const double cpu_ratio = startup.game.cpu_ms / startup.bare.cpu_ms;
    const double wall_ratio = startup.game.wall_ms / startup.bare.wall_ms;
    print_startup(startup, cpu_ratio, wall_ratio);

    const auto list_file = profile.path / "word_list.txt";
    bench::write_word_list(list_file, word_list_lines, word_list_seed);
    const auto words = bench::measure_word_list(list_file, word_list_lines, options.word_list_runs);
    const double list_ratio = words.load_ms / words.getline_ms;
    print_word_list(words, list_ratio);

    std::cout << "\nsummary: frame/replay";
    const char* const short_names[] = {"main", "play", "lost", "settings"};
    for (std::size_t i = 0; i < frames.screens.size(); ++i)
        std::cout << ' ' << short_names[i] << ' ' << fixed(frames.screens[i].replay_ratio, 2);
    std::cout << " (goal <= " << fixed(replay_goal, 2) << "); frame/bare";
    for (std::size_t i = 0; i < frames.screens.size(); ++i)
        std::cout << ' ' << short_names[i] << ' ' << fixed(frames.screens[i].ratio, 2);
    std::cout << "; allocations/frame";
    for (const auto& s : frames.screens)
        std::cout << ' ' << per_frame(s.allocations.main_thread(), frames.counted_frames);
    std::cout << "; click/frame " << fixed(frames.click_ratio, 2) << "; start-up cpu ratio " << fixed(cpu_ratio, 2)
              << " (goal <= " << fixed(startup_goal, 1) << "); word list " << fixed(words.load_ms, 1) << " ms (goal < "
              << fixed(word_list_goal_ms, 0) << "), ratio " << fixed(list_ratio, 2) << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::install_allocation_counting();
    bench::use_headless_drivers();
    try {
        return run(parse_options(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "tu_bench: " << error.what() << '\n';
        return 1;
    }
}
