#include "game/words/dictionary.hpp"

#include "engine/base/errors.hpp"
#include "engine/persistence/regular_file.hpp"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string_view>

namespace Game {

namespace {

// No real word comes near this; a longer line is skipped without being held in memory.
constexpr std::size_t max_line_length = 256;
// Far beyond the words of any language: reading on would take seconds and hundreds of MB.
constexpr std::size_t max_list_bytes = 16u * 1024 * 1024;
constexpr std::size_t max_list_words = 1000000;
// Lines read between two calls of the poll: a few milliseconds.
constexpr std::size_t lines_between_polls = 16384;

// Every byte a letter the game shows as A to Z (it upper-cases them): anything else, a NUL, a
// control byte or a byte of a multi-byte letter, has no glyph in the letter font.
bool showable(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::string folded(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

void load_dictionary(std::string file_name, Dictionary& dictionary, int max_length, const std::function<void()>& poll)
{
    std::size_t skipped = 0;
    std::size_t bytes = 0;
    std::size_t stored = 0;
    std::size_t lines = 0;
    bool cut = false;
    const auto store = [&](std::string_view line, bool ended) {
        if (++lines % lines_between_polls == 0 && poll)
            poll();
        bytes += line.size() + 1;
        if (bytes > max_list_bytes || stored >= max_list_words) {
            cut = true;
            return false;
        }
        // The file is read as bytes: drop the CR of a CR LF ending ourselves. A line that ended
        // the file without a LF keeps its bytes as they are.
        if (ended && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!showable(line)) {
            ++skipped;
            return true;
        }
        if (std::ssize(line) > max_length || line.size() >= dictionary.size())
            return true;
        // Word lists are usually sorted, and a hint at the end makes such an insert constant
        // time; an unsorted line just falls back to the ordinary search. One case, so that a
        // list written "Tip" finds the player's TIP with one lookup.
        auto& words = dictionary[line.size()];
        const auto size_before = words.size();
        words.emplace_hint(words.end(), folded(line));
        stored += words.size() - size_before;
        return true;
    };
    GE::for_each_line(file_name, max_line_length, store, skipped);
    if (cut)
        std::cerr << "warning: " << file_name << ": only the first " << max_list_bytes / (1024 * 1024) << " MB or "
                  << max_list_words << " words of the word list are read; the rest is skipped\n";
    if (skipped > 0)
        std::cerr << "warning: " << file_name << ": skipped " << skipped
                  << (skipped == 1 ? " word" : " words") << " the game cannot show (only the letters A to Z, at most "
                  << max_line_length << " bytes a line)\n";
}

}  // namespace Game
