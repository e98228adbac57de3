#include "game/words/meanings.hpp"

#include "engine/base/errors.hpp"
#include "engine/persistence/regular_file.hpp"

#include <algorithm>
#include <array>

namespace Game {

namespace {

bool is_word(std::string_view text)
{
    return !text.empty() && text.size() <= Meanings::max_word_bytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// What the letter font and a text line can show: no control bytes (a tab among them), nothing
// beyond ASCII.
bool is_meaning(std::string_view text)
{
    return !text.empty() && text.size() <= Meanings::max_meaning_bytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& why)
{
    const std::u8string name = file.u8string();
    const std::string shown(name.begin(), name.end());
    throw GE::GE_runtime_error("Cannot load the meanings \"" + shown + "\": " + why, shown);
}

}  // namespace

Meanings Meanings::load(const std::filesystem::path& file)
{
    std::string why;
    auto read = GE::read_whole_file(file, max_file_bytes, why);
    if (!read)
        fail(file, why);
    Meanings meanings;
    meanings.bytes = std::move(*read);
    const std::string_view all(meanings.bytes);
    std::size_t line_number = 0;
    for (std::size_t start = 0; start < all.size();) {
        ++line_number;
        const std::size_t lf = all.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? all.size() : lf;
        std::string_view line = all.substr(start, end - start);
        const std::size_t line_start = start;
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        const std::string_view word = line.substr(0, tab);
        const std::string_view meaning = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
        if (!is_word(word) || !is_meaning(meaning))
            fail(file, "line " + std::to_string(line_number) + " is not a word in lower case, a tab and its meaning");
        meanings.entries.push_back({static_cast<std::uint32_t>(line_start), static_cast<std::uint32_t>(line_start + tab + 1),
                                    static_cast<std::uint16_t>(word.size()), static_cast<std::uint16_t>(meaning.size())});
    }
    // Generated files come sorted; one edited by hand need not be.
    auto& entries = meanings.entries;
    const auto by_word = [&meanings](const Entry& a, const Entry& b) { return meanings.word_of(a) < meanings.word_of(b); };
    if (!std::is_sorted(entries.begin(), entries.end(), by_word))
        std::stable_sort(entries.begin(), entries.end(), by_word);
    const auto twice = std::adjacent_find(entries.begin(), entries.end(), [&meanings](const Entry& a, const Entry& b) {
        return meanings.word_of(a) == meanings.word_of(b);
    });
    if (twice != entries.end())
        fail(file, "the word \"" + std::string(meanings.word_of(*twice)) + "\" has two meanings");
    return meanings;
}

std::optional<std::string_view> Meanings::find(std::string_view word) const
{
    if (word.empty() || word.size() > max_word_bytes)
        return std::nullopt;
    // The cells show upper case; the file holds lower case.
    std::array<char, max_word_bytes> folded{};
    std::transform(word.begin(), word.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    const std::string_view key(folded.data(), word.size());
    const auto at = std::lower_bound(entries.begin(), entries.end(), key,
                                     [this](const Entry& entry, std::string_view k) { return word_of(entry) < k; });
    if (at == entries.end() || word_of(*at) != key)
        return std::nullopt;
    return std::string_view(bytes).substr(at->meaning, at->meaning_size);
}

std::string_view Meanings::word_of(const Entry& entry) const
{
    return std::string_view(bytes).substr(entry.word, entry.word_size);
}

}  // namespace Game
