// Feeds arbitrary bytes as a word list to Game::load_dictionary (as the game calls it, with a
// longest word of 10 bytes), compares the sets with the lines of the input, and draws a word from
// every set that has one.

#include "game/rules/random_source.hpp"
#include "game/words/dictionary.hpp"
#include "tests/fuzz/fuzz_support.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

namespace {

constexpr int max_length = 10;
// The word list reader's longest line.
constexpr std::size_t max_line = 256;

std::filesystem::path* word_list = nullptr;

// The sets the file should give: every line of letters a-z and A-Z only and of at most max_length
// bytes, in lower case, where a CR before the LF ends the line too and a last line without LF keeps all its
// bytes; a line longer than the reader's limit (LF not counted) is skipped whatever it holds.
Game::Dictionary expected_dictionary(const std::string& text)
{
    std::array<std::set<std::string>, std::tuple_size_v<Game::Dictionary>> sets;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t lf = text.find('\n', begin);
        std::string line = text.substr(begin, lf == std::string::npos ? std::string::npos : lf - begin);
        const bool too_long = line.size() > max_line;
        if (lf != std::string::npos && !line.empty() && line.back() == '\r')
            line.pop_back();
        const bool letters = std::all_of(line.begin(), line.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
        if (!too_long && letters && line.size() <= static_cast<std::size_t>(max_length)) {
            std::transform(line.begin(), line.end(), line.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
            sets[line.size()].insert(line);
        }
        if (lf == std::string::npos)
            break;
        begin = lf + 1;
    }
    Game::Dictionary expected;
    for (std::size_t n = 0; n < sets.size(); ++n)
        expected[n].assign(sets[n].begin(), sets[n].end());
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    word_list = new std::filesystem::path(fuzz::make_scratch_folder("word-list") / "dictionary.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_bytes(*word_list, data, size);
    Game::Dictionary dictionary;
    Game::load_dictionary(word_list->string(), dictionary, max_length);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (dictionary != expected_dictionary(text))
        fuzz::fail("the word sets differ from the lines of the file");
    Game::Random_source random;
    for (const auto& words : dictionary) {
        if (words.empty())
            continue;
        const std::string& word = Game::pick_word(words, random);
        if (std::count(words.begin(), words.end(), word) != 1)
            fuzz::fail("the drawn word is not in its set");
    }
    return 0;
}
