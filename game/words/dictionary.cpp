#include "game/words/dictionary.hpp"

#include "engine/app/errors.hpp"
#include "engine/persistence/regular_file.hpp"
#include "game/words/random_source.hpp"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string_view>
#include <tuple>

namespace Game {

namespace {

// No real word comes near this; a longer line is skipped without being held in memory.
constexpr std::size_t max_line_length = 256;

// Every byte a letter the game shows as A to Z (it upper-cases them): anything else, a NUL, a
// control byte or a byte of a multi-byte letter, has no glyph in the letter font.
bool showable(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

void load_dictionary(std::string file_name, Dictionary& dictionary, int max_length)
{
    std::size_t skipped = 0;
    const auto store = [&](std::string_view line, bool ended) {
        // The file is read as bytes: drop the CR of a CR LF ending ourselves. A line that ended
        // the file without a LF keeps its bytes as they are.
        if (ended && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!showable(line)) {
            ++skipped;
            return;
        }
        if (std::ssize(line) > max_length || line.size() >= dictionary.size())
            return;
        // Word lists are usually sorted, and a hint at the end makes such an insert constant
        // time; an unsorted line just falls back to the ordinary search.
        auto& words = dictionary[line.size()];
        words.emplace_hint(words.end(), line);
    };
    GE::for_each_line(file_name, max_line_length, store, skipped);
    if (skipped > 0)
        std::cerr << "warning: " << file_name << ": skipped " << skipped
                  << (skipped == 1 ? " word" : " words") << " the game cannot show (only the letters A to Z, at most "
                  << max_line_length << " bytes a line)\n";
}

const std::string& pick_word(const std::set<std::string>& words)
{
    if (words.empty())
        throw GE::GE_runtime_error("The word list has no word of the length this level needs");
    const int position = random_below(static_cast<int>(words.size()));
    return *std::next(words.begin(), position);
}

int word_length_for_level(int level)
{
    return std::clamp(level + 2, 0, static_cast<int>(std::tuple_size_v<Dictionary>) - 1);
}

}  // namespace Game
