#include "game/words/dictionary.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/persistence/regular_file.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

namespace {

// No real word comes near this; a longer line is skipped without being held in memory.
constexpr std::size_t max_line_length = 256;
// Far beyond the words of any language: reading on would take seconds and hundreds of MB.
constexpr std::size_t max_list_bytes = 16u * 1024 * 1024;
constexpr std::size_t max_list_words = 1000000;
// Lines read between two calls of the poll: a few milliseconds.
constexpr std::size_t lines_between_polls = 16384;

// A word of letters as a number: five bits a letter (its place in the alphabet plus one), the
// first letter highest. The alphabet is in code point order, so among words of one length the
// numbers sort as their UTF-8 bytes do. Ten letters take 50 bits.
using Word_key = std::uint64_t;
static_assert(std::tuple_size_v<Dictionary> <= 12, "a key holds 12 letters at most");

// The key of a line whose every code point is a letter of the alphabet; nullopt for a line with
// anything else (an invalid UTF-8 sequence, a NUL, a control byte, a letter of another language),
// which has no glyph in the letter font or no place in the game's alphabet. `letters` is set to
// the number of code points.
std::optional<Word_key> key_of(std::string_view line, const Alphabet& alphabet, std::size_t& letters)
{
    Word_key key = 0;
    letters = 0;
    const bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii) {
        // The lists are mostly plain letters: no decoding for them.
        for (const char c : line) {
            const int place = alphabet.ascii_place(static_cast<unsigned char>(c));
            if (place < 0)
                return std::nullopt;
            key = key << 5 | static_cast<Word_key>(place + 1);
        }
        letters = line.size();
        return key;
    }
    const auto codes = code_points(line);
    if (!codes)
        return std::nullopt;
    for (const char32_t c : *codes) {
        const int place = alphabet.index_of(c);
        if (place < 0)
            return std::nullopt;
        key = key << 5 | static_cast<Word_key>(place + 1);
    }
    letters = codes->size();
    return key;
}

// The lower-case UTF-8 spelling of each place of the alphabet (a key's five bits less one).
using Spellings = std::array<std::string, 32>;

Spellings spellings_of(const Alphabet& alphabet)
{
    Spellings spelled;
    const auto& letters = alphabet.letters();
    for (std::size_t place = 0; place < letters.size() && place < spelled.size(); ++place)
        spelled[place] = utf8_of(std::u32string(1, lower_letter(letters[place])));
    return spelled;
}

std::string word_of(Word_key key, std::size_t length, const Spellings& spelled)
{
    // Read from the last letter (the lowest bits) into places, then spelled out first to last.
    std::array<std::uint8_t, 16> places{};
    for (std::size_t i = length; i-- > 0; key >>= 5)
        places[i] = static_cast<std::uint8_t>((key & 31) - 1);
    // Exactly as long as it spells: a word of plain letters stays within the string's own buffer.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < length; ++i)
        bytes += spelled[places[i]].size();
    std::string word;
    word.reserve(bytes);
    for (std::size_t i = 0; i < length; ++i)
        word += spelled[places[i]];
    return word;
}

// Adds the words the keys stand for to the sorted words, in order and each once. Sorting numbers
// is several times quicker than sorting strings, and a sorted list (the usual kind) is one pass.
void sort_in(Word_list& words, std::vector<Word_key>& keys, std::size_t length, const Alphabet& alphabet)
{
    if (!std::is_sorted(keys.begin(), keys.end()))
        std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    const auto held = static_cast<std::ptrdiff_t>(words.size());
    words.reserve(words.size() + keys.size());
    const Spellings spelled = spellings_of(alphabet);
    for (const Word_key key : keys)
        words.push_back(word_of(key, length, spelled));
    if (held > 0) {
        std::inplace_merge(words.begin(), words.begin() + held, words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }
    keys = {};
}

}  // namespace

void load_dictionary(std::string file_name, Dictionary& dictionary, int max_length, const std::function<void()>& poll,
                     const Alphabet& alphabet)
{
    std::size_t skipped = 0;
    std::size_t bytes = 0;
    std::size_t stored = 0;
    std::size_t lines = 0;
    bool cut = false;
    std::array<std::vector<Word_key>, std::tuple_size_v<Dictionary>> new_keys;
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
        std::size_t letters = 0;
        const auto key = key_of(line, alphabet, letters);
        if (!key) {
            ++skipped;
            return true;
        }
        if (static_cast<std::ptrdiff_t>(letters) > max_length || letters >= dictionary.size())
            return true;
        // One case (the key is the same for "Tip" and "tip"), so that the player's TIP is found
        // with one lookup. A repeat of the line before (empty lines, a sorted list's doubles) is
        // not held twice.
        auto& keys = new_keys[letters];
        if (keys.empty() || keys.back() != *key) {
            keys.push_back(*key);
            ++stored;
        }
        return true;
    };
    GE::for_each_line(file_name, max_line_length, store, skipped);
    // Whatever the lists held before is kept; the new words are sorted in.
    for (std::size_t n = 0; n < dictionary.size(); ++n)
        if (!new_keys[n].empty())
            sort_in(dictionary[n], new_keys[n], n, alphabet);
    if (cut)
        GE::warn(file_name + ": only the first " + std::to_string(max_list_bytes / (1024 * 1024)) + " MB or " +
                     std::to_string(max_list_words) + " words of the word list are read; the rest is skipped",
                 file_name);
    if (skipped > 0)
        GE::warn(file_name + ": skipped " + std::to_string(skipped) + (skipped == 1 ? " word" : " words") +
                     " the game cannot show (only the letters " + alphabet.description() + ", at most " +
                     std::to_string(max_line_length) +
                     " bytes a line)",
                 file_name);
}

}  // namespace Game
