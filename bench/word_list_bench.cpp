#include "bench/word_list_bench.hpp"

#include "bench/timing.hpp"
#include "game/words/dictionary.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int longest_stored = 10;

// Keeps what is written to std::cerr while it lives (the loader's warning about skipped lines),
// so that ten loads print it once.
class Captured_errors {
public:
    Captured_errors() : previous(std::cerr.rdbuf(text.rdbuf())) {}
    ~Captured_errors() { std::cerr.rdbuf(previous); }
    Captured_errors(const Captured_errors&) = delete;
    Captured_errors& operator=(const Captured_errors&) = delete;
    std::string str() const { return text.str(); }

private:
    std::ostringstream text;
    std::streambuf* previous;
};

std::size_t load_with_game(const std::filesystem::path& file, double& load_ms, double& destroy_ms, std::string& warnings)
{
    auto dictionary = std::make_unique<Game::Dictionary>();
    Captured_errors errors;
    const auto start = Clock::now();
    Game::load_dictionary(file.string(), *dictionary, longest_stored);
    load_ms = seconds_between(start, Clock::now()) * 1e3;
    warnings = errors.str();
    std::size_t stored = 0;
    for (const auto& words : *dictionary)
        stored += words.size();
    const auto before_destruction = Clock::now();
    dictionary.reset();
    destroy_ms = seconds_between(before_destruction, Clock::now()) * 1e3;
    return stored;
}

std::size_t load_with_getline(const std::filesystem::path& file, double& ms)
{
    std::vector<std::string> lines;
    const auto start = Clock::now();
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    ms = seconds_between(start, Clock::now()) * 1e3;
    return lines.size();
}

}  // namespace

void write_word_list(const std::filesystem::path& file, int lines, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(3, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> tenth(0, 9);
    std::ofstream out(file, std::ios::binary);
    std::string word;
    for (int i = 0; i < lines; ++i) {
        word.assign(static_cast<std::size_t>(length(random)), 'a');
        for (char& c : word)
            c = static_cast<char>(letter(random));
        if (tenth(random) == 0)
            word[word.size() / 2] = ' ';
        out << word << '\n';
    }
    if (!out)
        throw std::runtime_error("cannot write the word list " + file.string());
}

Word_list_figures measure_word_list(const std::filesystem::path& file, int runs)
{
    Word_list_figures figures;
    double ms = 0.0;
    double destroy = 0.0;
    figures.lines = load_with_getline(file, ms);
    figures.stored = load_with_game(file, ms, destroy, figures.warnings);
    std::vector<double> load, destruction, plain;
    for (int i = 0; i < runs; ++i) {
        if (load_with_getline(file, ms) != figures.lines)
            throw std::runtime_error("the word list " + file.string() + " changed while it was measured");
        plain.push_back(ms);
        std::string ignored;
        load_with_game(file, ms, destroy, ignored);
        load.push_back(ms);
        destruction.push_back(destroy);
    }
    figures.load_min = *std::min_element(load.begin(), load.end());
    figures.load_ms = median(load);
    figures.destroy_min = *std::min_element(destruction.begin(), destruction.end());
    figures.destroy_ms = median(destruction);
    figures.getline_ms = median(plain);
    return figures;
}

}  // namespace bench
