#include "game/words/dictionary.hpp"

#include "engine/app/errors.hpp"
#include "game/words/random_source.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <tuple>

namespace Game {

namespace {

bool storable(const std::string& line, const Dictionary& dictionary, int max_length)
{
    return std::ssize(line) <= max_length && line.size() < dictionary.size() &&
           line.find(' ') == std::string::npos;
}

}  // namespace

void load_dictionary(std::string file_name, Dictionary& dictionary, int max_length)
{
    std::ifstream in(file_name);
    std::string line;
    while (std::getline(in, line)) {
        // The stream is binary on this platform: drop the CR of a CR LF ending ourselves. A line
        // that ended the file without a LF keeps its bytes as they are.
        if (!in.eof() && !line.empty() && line.back() == '\r')
            line.pop_back();
        if (storable(line, dictionary, max_length)) {
            // Word lists are usually sorted, and a hint at the end makes such an insert constant
            // time; an unsorted line just falls back to the ordinary search.
            auto& words = dictionary[line.size()];
            words.insert(words.end(), line);
        }
    }
}

const std::string& draw_word(const std::set<std::string>& words)
{
    if (words.empty())
        throw GE::GE_runtime_error("The word list has no word of the length this level needs");
    const int position = random_below(static_cast<int>(words.size()));
    return *std::next(words.begin(), position);
}

bool is_listed(const Dictionary& dictionary, const std::string& text)
{
    if (text.size() >= dictionary.size())
        return false;
    // The word list is lower case; the cells show upper case.
    std::string lower = text;
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return dictionary[text.size()].contains(lower);
}

int word_length_for_level(int level)
{
    return std::clamp(level + 2, 0, static_cast<int>(std::tuple_size_v<Dictionary>) - 1);
}

}  // namespace Game
