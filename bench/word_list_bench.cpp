#include "bench/word_list_bench.hpp"

#include "bench/timing.hpp"
#include "game/words/dictionary.hpp"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int longest_stored = 10;

std::size_t load_with_game(const std::filesystem::path& file, double& ms)
{
    Game::Dictionary dictionary;
    const auto start = Clock::now();
    Game::load_dictionary(file.string(), dictionary, longest_stored);
    ms = seconds_between(start, Clock::now()) * 1e3;
    std::size_t stored = 0;
    for (const auto& words : dictionary)
        stored += words.size();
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

Word_list_figures measure_word_list(const std::filesystem::path& file, int lines, int runs)
{
    Word_list_figures figures;
    figures.lines = lines;
    double ms = 0.0;
    load_with_getline(file, ms);
    figures.stored = load_with_game(file, ms);
    std::vector<double> load, plain;
    for (int i = 0; i < runs; ++i) {
        if (load_with_getline(file, ms) != static_cast<std::size_t>(lines))
            throw std::runtime_error("the word list does not have the lines written");
        plain.push_back(ms);
        load_with_game(file, ms);
        load.push_back(ms);
    }
    figures.load_ms = median(load);
    figures.getline_ms = median(plain);
    return figures;
}

}  // namespace bench
