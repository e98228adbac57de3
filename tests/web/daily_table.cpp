// The daily run's table of dates and first words, computed by the browser build's compiler and run
// by node over the run folder's word lists: the browser draws the same daily words as the desktop.
//   node daily_table.js <folder with dictionary.txt and accepted.txt>
#include "tests/rules/daily_table.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The lines the game takes from a word list: letters only, up to the longest word, in lower case,
// each once, in byte order per length.
Game::Dictionary read_list(const std::string& file)
{
    Game::Dictionary words;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.size() > static_cast<std::size_t>(Game::longest_word) ||
            !std::all_of(line.begin(), line.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            continue;
        for (char& c : line)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        words[line.size()].push_back(line);
    }
    for (auto& list : words) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return words;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: daily_table <folder of the word lists>\n";
        return 2;
    }
    const std::string folder = argv[1];
    const Game::Vocabulary words =
        Game::make_vocabulary(read_list(folder + "/dictionary.txt"), read_list(folder + "/accepted.txt"));
    int failures = 0;
    for (const daily_table::Case& c : daily_table::cases) {
        const auto found = daily_table::first_words(words, c.date, 3);
        std::string shown;
        bool same = found.size() == 3;
        for (std::size_t i = 0; i < found.size(); ++i) {
            shown += (i ? " " : "") + found[i];
            same = same && found[i] == c.words[i];
        }
        std::cout << Game::date_text(c.date) << ": " << shown << (same ? "" : "  (expected other words)") << '\n';
        failures += same ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
