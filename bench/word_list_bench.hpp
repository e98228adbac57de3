#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace bench {

struct Word_list_figures {
    std::size_t lines = 0;
    double load_min = 0.0, load_ms = 0.0;        // Game::load_dictionary: minimum, median
    double destroy_min = 0.0, destroy_ms = 0.0;  // the loaded dictionary's destruction
    double getline_ms = 0.0;  // std::getline into a std::vector<std::string>, median
    std::size_t stored = 0;   // words the dictionary kept (no space, at most 10 letters, no repeat)
    std::string warnings;     // what the loader wrote to std::cerr on one load
};

// Writes lines random lower-case words of 3 to 12 letters, about one in ten with a space in it,
// the same file for the same seed.
void write_word_list(const std::filesystem::path& file, int lines, unsigned seed);

// Times both readers on the file, runs times each, alternately, after one untimed read.
Word_list_figures measure_word_list(const std::filesystem::path& file, int runs);

}  // namespace bench
