// The game's performance figures, each beside the bare work it cannot avoid, measured in one run:
// idle CPU per screen, frame cost per screen, heap allocations per frame, a switcher click,
// start-up and shutdown, the word lists.
// Run from the run folder (bench/run.sh does), which holds the files the game opens.
#include "bench/format_bench.hpp"
#include "bench/frame_bench.hpp"
#include "bench/headless.hpp"
#include "bench/idle_bench.hpp"
#include "bench/startup_bench.hpp"
#include "bench/virtual_x_server.hpp"
#include "bench/word_list_bench.hpp"
#include "engine/app/media_libraries.hpp"
#include "tests/support/allocation_counter.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double replay_goal = 1.05;
constexpr double idle_goal_xvfb = 0.5;
constexpr double idle_goal_dummy = 2.0;
constexpr double startup_goal = 1.3;
constexpr double startup_goal_xvfb = 1.1;
constexpr double peak_memory_goal = 1.3;
constexpr double word_list_goal_ms = 30.0;
// A list ten times as long may cost at most this many times as much: linear, with some room.
constexpr double word_list_growth_goal = 12.0;
constexpr int word_list_lines = 100000;
constexpr int long_word_list_lines = 1000000;
constexpr unsigned word_list_seed = 20240601;

struct Options {
    bench::Frame_options frames;
    bench::Idle_options idle;
    int startup_runs = 10;
    int word_list_runs = 10;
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
            options.idle.rounds = 3;
            options.idle.settle_s = 1.5;
            options.idle.window_s = 2.0;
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
    auto row = [&](const std::string& name, const test::Allocation_counts& a) {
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

void print_idle(const bench::Idle_figures& f, const bench::Idle_options& o, double goal)
{
    std::cout << "\nidle CPU, " << f.driver << ": % of one core over " << fixed(o.window_s, 0) << " s, after "
              << fixed(o.settle_s, 1) << " s to settle; " << o.rounds
              << " rounds, all programs side by side in each, started in a rotating order\n";
    if (!f.skipped.empty()) {
        std::cout << "  skipped: " << f.skipped << '\n';
        return;
    }
    std::cout << "  " << padded("program", 46) << padded("min %", 9) << padded("median %", 10) << "goal <= "
              << fixed(goal, 1) << " % for the game\n";
    for (const auto& r : f.rows) {
        const bool game = r.name.rfind("game", 0) == 0;
        std::cout << "  " << padded(r.name, 46) << padded(fixed(r.min_percent, 3), 9) << padded(fixed(r.median_percent, 3), 10)
                  << (game ? verdict(r.median_percent <= goal) : "(yardstick)")
                  << (r.output.empty() ? "" : "  renderer: " + r.output) << '\n';
    }
}

std::vector<bench::Format_figures> measure_formats(const Options& options)
{
    GE::init_media_libraries();
    try {
        auto figures = bench::measure_formats({"image.png", "triangle.png", "button.png", "button_small.png", "panel.png"},
                                              options.frames.rounds, options.frames.frames);
        GE::quit_media_libraries();
        return figures;
    } catch (...) {
        GE::quit_media_libraries();
        throw;
    }
}

void print_formats(const std::vector<bench::Format_figures>& figures)
{
    std::cout << "\npicture formats: one blended copy of each picture at its size, from a texture made straight from the\n"
              << "  decoded PNG (what the game does) and from one converted first to the renderer's first format;\n"
              << "  software renderer, alternating chunks; min median in us\n"
              << "  " << padded("picture", 20) << padded("size", 10) << padded("as loaded", 28) << "converted\n";
    for (const auto& f : figures)
        std::cout << "  " << padded(f.file, 20) << padded(std::to_string(f.width) + "x" + std::to_string(f.height), 10)
                  << padded(f.loaded_format + " " + fixed(f.loaded_min, 1) + " " + fixed(f.loaded_us, 1), 28)
                  << f.renderer_format << " " << fixed(f.converted_min, 1) << " " << fixed(f.converted_us, 1) << '\n';
}

bool idle_goal_met(const bench::Idle_figures& f, double goal)
{
    for (const auto& r : f.rows)
        if (r.name.rfind("game", 0) == 0 && r.median_percent > goal)
            return false;
    return f.skipped.empty();
}

// `xvfb`: measured in a virtual X server with SDL's default renderer, where the memory is not judged.
void print_startup(const bench::Startup_figures& s, double cpu_ratio, bool xvfb)
{
    const double goal = xvfb ? startup_goal_xvfb : startup_goal;
    auto row = [](const std::string& name, const bench::Phase_costs& c) {
        std::cout << "  " << padded(name, 22) << padded(fixed(c.first_min.cpu_ms, 1) + " " + fixed(c.first_median.cpu_ms, 1), 16)
                  << padded(fixed(c.first_min.wall_ms, 1) + " " + fixed(c.first_median.wall_ms, 1), 16)
                  << padded(fixed(c.shutdown_min.cpu_ms, 1) + " " + fixed(c.shutdown_median.cpu_ms, 1), 16)
                  << fixed(c.shutdown_min.wall_ms, 1) + " " + fixed(c.shutdown_median.wall_ms, 1) << '\n';
    };
    std::cout << "\nstart-up to the first presented frame (from the spawn), and shutdown after it (to the exit)\n"
              << "  child processes " << (xvfb ? "in a virtual X server (Xvfb), SDL's default renderer, dummy audio"
                                              : "under the dummy drivers")
              << ", " << s.runs << " runs each, alternating; min median in ms\n"
              << "  " << padded("program", 22) << padded("first cpu", 16) << padded("first wall", 16)
              << padded("shutdown cpu", 16) << "shutdown wall\n";
    row("game", s.game);
    row("bare SDL program", s.bare);
    std::cout << "  first-frame cpu ratio (medians) " << fixed(cpu_ratio, 2) << " (goal <= " << fixed(goal, 1) << ", "
              << verdict(cpu_ratio <= goal) << "); the shutdown wall time is mostly SDL's dummy audio"
              << " driver closing (it sleeps), in both programs\n";
    if (xvfb)
        return;
    const double memory_ratio = s.game.peak_rss_mib / s.bare.peak_rss_mib;
    std::cout << "  peak resident memory (medians) game " << fixed(s.game.peak_rss_mib, 1) << " MiB, bare "
              << fixed(s.bare.peak_rss_mib, 1) << " MiB: ratio " << fixed(memory_ratio, 2) << " (goal <= "
              << fixed(peak_memory_goal, 1) << ", " << verdict(memory_ratio <= peak_memory_goal) << ")\n";
}

// `judged`: the row the load-time goal is for (the 100,000 lines); the others are shown beside it.
void print_word_list(const std::string& what, const bench::Word_list_figures& w, double ratio, bool judged)
{
    std::cout << "  " << padded(what, 34) << padded(std::to_string(w.lines), 8) << padded(std::to_string(w.stored), 8)
              << padded(fixed(w.load_min, 2) + " " + fixed(w.load_ms, 2), 14)
              << padded(fixed(w.destroy_min, 2) + " " + fixed(w.destroy_ms, 2), 14) << padded(fixed(w.getline_ms, 2), 11)
              << padded(fixed(ratio, 2), 7) << (judged ? verdict(w.load_ms < word_list_goal_ms) : "(no goal)") << '\n';
}

int run(const Options& options)
{
    Temporary_profile profile;
    setenv("USERPROFILE", profile.path.c_str(), 1);
    setenv("HOME", profile.path.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    enter_run_folder();

    std::cout << "cores: std::thread::hardware_concurrency " << std::thread::hardware_concurrency() << ", nproc "
              << nproc() << '\n'
              << "run folder: " << std::filesystem::current_path().string() << '\n'
              << std::flush;

    const std::string folder = profile.path.string();
    // One start in the profile first: it is a first start, which writes the settings, so every
    // later start there opens on the main menu.
    if (std::system(("'" + std::string(TU_BENCH_FIRST_FRAME) + "' '" + folder + "' /dev/null").c_str()) != 0)
        throw std::runtime_error("the first start in the benchmark's profile failed");
    const SDL_FPoint list_centre = bench::resolution_list_centre();
    const std::string list_x = std::to_string(static_cast<int>(list_centre.x));
    const std::string list_y = std::to_string(static_cast<int>(list_centre.y));
    const std::vector<bench::Idle_program> idle_programs{
        {"game: main menu (tarnavel-umbrane itself)", TU_GAME_EXECUTABLE, {}, ""},
        {"game: how to play, a first start (itself)", TU_GAME_EXECUTABLE, {}, folder + "/first-start"},
        {"game: main menu", TU_BENCH_IDLE, {"main_menu", folder}, ""},
        {"game: play", TU_BENCH_IDLE, {"play", folder}, ""},
        // Solving writes a best score and a kept game: in a profile of its own.
        {"game: solved word", TU_BENCH_IDLE, {"solved", folder + "/solved"}, folder + "/solved"},
        {"game: lost word, game-over menu", TU_BENCH_IDLE, {"lost", folder}, ""},
        {"game: settings", TU_BENCH_IDLE, {"settings", folder}, ""},
        {"game: settings, list opened at " + list_x + "," + list_y, TU_BENCH_IDLE, {"list_open", folder, list_x, list_y}, ""},
        {"game: options", TU_BENCH_IDLE, {"options", folder}, ""},
        {"game: statistics", TU_BENCH_IDLE, {"statistics", folder}, ""},
        {"game: how to play", TU_BENCH_IDLE, {"how_to_play", folder}, ""},
        {"bare SDL loop drawing 60 frames a second", TU_BENCH_BARE_LOOP, {"present"}, ""},
        {"bare SDL loop waiting as the game waits", TU_BENCH_BARE_LOOP, {"wait"}, ""},
    };
    const auto idle_x = bench::measure_idle("Xvfb", idle_programs, options.idle, folder);
    print_idle(idle_x, options.idle, idle_goal_xvfb);
    std::cout << std::flush;
    const auto idle_dummy = bench::measure_idle("dummy", idle_programs, options.idle, folder);
    print_idle(idle_dummy, options.idle, idle_goal_dummy);
    std::cout << std::flush;

    const bench::Frame_figures frames = bench::measure_frames(options.frames);
    print_frames(frames, options.frames);
    std::cout << std::flush;

    const auto formats = measure_formats(options);
    print_formats(formats);
    std::cout << std::flush;

    const auto startup = bench::measure_startup(TU_BENCH_FIRST_FRAME, TU_BENCH_BARE_START, folder, options.startup_runs);
    const double cpu_ratio = startup.game.first_median.cpu_ms / startup.bare.first_median.cpu_ms;
    const double memory_ratio = startup.game.peak_rss_mib / startup.bare.peak_rss_mib;
    print_startup(startup, cpu_ratio, false);
    std::cout << std::flush;
    std::optional<bench::Startup_figures> startup_x;
    double cpu_ratio_x = 0.0;
    if (bench::on_path("Xvfb")) {
        const bench::Virtual_x_server x_server;
        startup_x = bench::measure_startup(TU_BENCH_FIRST_FRAME, TU_BENCH_BARE_START, folder, options.startup_runs,
                                           {{{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", x_server.display}},
                                            {"SDL_RENDER_DRIVER"}});
        cpu_ratio_x = startup_x->game.first_median.cpu_ms / startup_x->bare.first_median.cpu_ms;
        print_startup(*startup_x, cpu_ratio_x, true);
    } else {
        std::cout << "  start-up under Xvfb skipped: Xvfb is not installed (tools/setup.sh installs it)\n";
    }

    const auto list_file = profile.path / "word_list.txt";
    bench::write_word_list(list_file, word_list_lines, word_list_seed);
    const auto generated = bench::measure_word_list(list_file, options.word_list_runs);
    const auto real = bench::measure_word_list("dictionary.txt", options.word_list_runs);
    const auto long_list_file = profile.path / "long_word_list.txt";
    bench::write_word_list(long_list_file, long_word_list_lines, word_list_seed);
    const auto long_list = bench::measure_word_list(long_list_file, std::max(3, options.word_list_runs / 3));
    std::filesystem::remove(long_list_file);
    // Minimums: the least a load took is the least disturbed by the other work on a shared machine.
    const double growth = long_list.load_min / generated.load_min;
    std::cout << "\nword lists: Game::load_dictionary and the destruction of what it loaded, next to std::getline into"
              << " a vector;\n  " << options.word_list_runs << " runs each, alternating; min median in ms\n"
              << "  " << padded("file", 34) << padded("lines", 8) << padded("kept", 8) << padded("load", 14)
              << padded("destroy", 14) << padded("getline", 11) << padded("ratio", 7) << "goal: load < "
              << fixed(word_list_goal_ms, 0) << " ms\n";
    print_word_list("dictionary.txt (the game's own)", real, real.load_ms / real.getline_ms, true);
    print_word_list(std::to_string(word_list_lines) + " generated lines", generated, generated.load_ms / generated.getline_ms,
                    true);
    print_word_list(std::to_string(long_word_list_lines) + " generated lines", long_list,
                    long_list.load_ms / long_list.getline_ms, false);
    std::cout << "  " << long_word_list_lines << " lines against " << word_list_lines << " (load minimums): "
              << fixed(growth, 2) << " x (goal <= " << fixed(word_list_growth_goal, 0) << ", "
              << verdict(growth <= word_list_growth_goal) << ")\n";
    for (const auto* w : {&real, &generated, &long_list})
        if (!w->warnings.empty())
            std::cout << "  the loader said (once per load, kept out of the timing's output): " << w->warnings;

    const char* const short_names[] = {"main", "play", "lost", "settings"};
    auto idle_list = [](const bench::Idle_figures& f) {
        if (!f.skipped.empty())
            return std::string(" skipped");
        std::string text;
        const char* const names[] = {"exe-main", "exe-first", "main", "play", "solved", "lost", "settings", "list", "options",
                                     "statistics", "how-to-play", "60-fps-loop", "wait-loop"};
        for (std::size_t i = 0; i < f.rows.size(); ++i)
            text += std::string(" ") + names[i] + " " + fixed(f.rows[i].median_percent, 2);
        return text;
    };
    std::cout << "\nsummary: idle % Xvfb" << idle_list(idle_x) << " (goal <= " << fixed(idle_goal_xvfb, 1) << ", "
              << verdict(idle_goal_met(idle_x, idle_goal_xvfb)) << "); idle % dummy" << idle_list(idle_dummy)
              << " (goal <= " << fixed(idle_goal_dummy, 1) << ", " << verdict(idle_goal_met(idle_dummy, idle_goal_dummy))
              << "); frame/replay";
    bool replay_met = true;
    for (std::size_t i = 0; i < frames.screens.size(); ++i) {
        std::cout << ' ' << short_names[i] << ' ' << fixed(frames.screens[i].replay_ratio, 3);
        replay_met = replay_met && frames.screens[i].replay_ratio <= replay_goal;
    }
    std::cout << " (goal <= " << fixed(replay_goal, 2) << ", " << verdict(replay_met) << "); frame/bare";
    for (std::size_t i = 0; i < frames.screens.size(); ++i)
        std::cout << ' ' << short_names[i] << ' ' << fixed(frames.screens[i].ratio, 2);
    std::cout << " (no goal); allocations/frame";
    bool no_allocations = true;
    for (const auto& s : frames.screens) {
        std::cout << ' ' << per_frame(s.allocations.main_thread(), frames.counted_frames);
        no_allocations = no_allocations && s.allocations.main_thread() == 0;
    }
    std::cout << " (goal 0, " << verdict(no_allocations) << "); converted/loaded picture";
    for (const auto& f : formats)
        std::cout << ' ' << f.file.substr(0, f.file.find('.')) << ' ' << fixed(f.converted_us / f.loaded_us, 2);
    std::cout << " (no goal); click/frame " << fixed(frames.click_ratio, 2) << " (no goal); first frame cpu "
              << fixed(startup.game.first_median.cpu_ms, 1) << " ms wall " << fixed(startup.game.first_median.wall_ms, 1)
              << " ms (cpu ratio " << fixed(cpu_ratio, 2) << ", goal <= " << fixed(startup_goal, 1) << ", "
              << verdict(cpu_ratio <= startup_goal) << "), shutdown wall " << fixed(startup.game.shutdown_median.wall_ms, 1)
              << " ms (no goal); first frame cpu Xvfb "
              << (startup_x ? fixed(startup_x->game.first_median.cpu_ms, 1) + " ms (cpu ratio " + fixed(cpu_ratio_x, 2) +
                                  ", goal <= " + fixed(startup_goal_xvfb, 1) + ", " + verdict(cpu_ratio_x <= startup_goal_xvfb) + ")"
                            : std::string("skipped"))
              << "; peak memory " << fixed(startup.game.peak_rss_mib, 1) << " MiB (ratio " << fixed(memory_ratio, 2)
              << ", goal <= " << fixed(peak_memory_goal, 1) << ", " << verdict(memory_ratio <= peak_memory_goal)
              << "); dictionary.txt load " << fixed(real.load_ms, 2) << " ms destroy " << fixed(real.destroy_ms, 2)
              << " ms (no goal); generated load " << fixed(generated.load_ms, 1) << " ms (goal < " << fixed(word_list_goal_ms, 0)
              << ", " << verdict(generated.load_ms < word_list_goal_ms) << ") destroy " << fixed(generated.destroy_ms, 1)
              << " ms; " << long_word_list_lines << " / " << word_list_lines << " lines (minimums) " << fixed(growth, 2)
              << " x (goal <= " << fixed(word_list_growth_goal, 0) << ", " << verdict(growth <= word_list_growth_goal)
              << ")\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::use_headless_drivers();
    try {
        return run(parse_options(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "tu_bench: " << error.what() << '\n';
        return 1;
    }
}
