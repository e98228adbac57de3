#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// What the words the game shows mean: one short meaning per word, read from a file of lines
// "word<TAB>meaning" (the word in lower case a to z, the meaning printable ASCII).
class Meanings {
public:
    // No meanings at all: every lookup gives none.
    Meanings() = default;

    // Reads the whole file. Throws GE::GE_runtime_error naming the file when it is missing, not a
    // regular file, larger than max_file_bytes, or has a line that is no word, tab and meaning
    // (also a word given twice). Blank lines and a CR before the LF are allowed.
    static Meanings load(const std::filesystem::path& file);

    // The meaning of the word, in any mix of upper and lower case; none for a word the file does
    // not hold. The view lives as long as this object.
    std::optional<std::string_view> find(std::string_view word) const;

    // How many words have a meaning.
    std::size_t size() const { return entries.size(); }

    static constexpr std::size_t max_file_bytes = 16u * 1024 * 1024;
    static constexpr std::size_t max_word_bytes = 32;
    static constexpr std::size_t max_meaning_bytes = 480;

private:
    // Where a word and its meaning sit in `bytes`.
    struct Entry {
        std::uint32_t word;
        std::uint32_t meaning;
        std::uint16_t word_size;
        std::uint16_t meaning_size;
    };

    std::string_view word_of(const Entry& entry) const;

    std::string bytes;
    std::vector<Entry> entries;  // by word, in byte order
};

}  // namespace Game
