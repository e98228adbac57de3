// The German, French and Spanish word files as the run folder holds them (de/, fr/, es/): the
// form every reader of them relies on, and the generator's word lists applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines_of(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The words of a word file of the generator's: no comments, no blank lines.
std::set<std::string> words_of(const std::string& file)
{
    std::set<std::string> words;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::erase_if(line, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
        if (!line.empty())
            words.insert(line);
    }
    return words;
}

// The letters of a word, each a UTF-8 sequence; empty when the bytes are no well-formed UTF-8.
std::vector<std::string> letters_of(const std::string& word)
{
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 0;
        if (size == 0 || i + size > word.size())
            return {};
        letters.push_back(word.substr(i, size));
        i += size;
    }
    return letters;
}

struct Language {
    const char* code;
    std::set<std::string> extra_letters;  // beside a to z
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

class Language_lists : public ::testing::TestWithParam<Language> {
protected:
    std::string folder() const { return GetParam().code; }
    std::string tools() const { return std::string(TU_WORD_TOOLS_DIR "/") + GetParam().code; }
};

TEST_P(Language_lists, hold_lower_case_words_of_3_to_10_letters_of_the_alphabet_once_in_byte_order)
{
    const Language& language = GetParam();
    for (const char* name : {"/dictionary.txt", "/accepted.txt"}) {
        const std::vector<std::string> words = lines_of(folder() + name);
        ASSERT_GT(words.size(), 1000u) << name;
        EXPECT_TRUE(std::is_sorted(words.begin(), words.end())) << name;
        EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end()) << name;
        for (const std::string& word : words) {
            const std::vector<std::string> letters = letters_of(word);
            EXPECT_TRUE(letters.size() >= 3 && letters.size() <= 10) << name << ": \"" << word << '"';
            for (const std::string& letter : letters)
                EXPECT_TRUE((letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z') ||
                            language.extra_letters.contains(letter))
                    << name << ": \"" << word << '"';
        }
    }
}

TEST_P(Language_lists, every_answer_is_accepted_and_none_is_blocklisted_or_a_name)
{
    const std::vector<std::string> answers = lines_of(folder() + "/dictionary.txt");
    const std::vector<std::string> accepted_lines = lines_of(folder() + "/accepted.txt");
    const std::set<std::string> accepted(accepted_lines.begin(), accepted_lines.end());
    const std::set<std::string> blocked = words_of(tools() + "/blocklist.txt");
    ASSERT_GT(blocked.size(), 30u);
    std::set<std::string> left_out = words_of(tools() + "/names.txt");
    left_out.merge(words_of(tools() + "/odd_entries.txt"));
    for (const std::string& word : answers) {
        EXPECT_TRUE(accepted.contains(word)) << word;
        EXPECT_FALSE(blocked.contains(word)) << word;
    }
    for (const std::string& word : left_out)
        EXPECT_FALSE(accepted.contains(word)) << word;
    // Answers are the common part of a broad list.
    EXPECT_GT(accepted.size(), 10 * answers.size());
    EXPECT_GT(answers.size(), 3000u);
}

INSTANTIATE_TEST_SUITE_P(, Language_lists,
                         ::testing::Values(Language{"de", {"ä", "ö", "ü"}}, Language{"fr", {}},
                                           Language{"es", {"ñ"}}),
                         [](const auto& param_info) { return std::string(param_info.param.code); });

// What the letter rules do, seen in the lists: words a player of each language knows.
TEST(Language_lists_words, are_spelled_as_each_language_expects)
{
    const struct {
        const char* file;
        const char* word;
        bool listed;
    } cases[] = {
        {"de/dictionary.txt", "mädchen", true},  // a capitalised noun, lowered; ä kept
        {"de/dictionary.txt", "über", true},
        {"de/accepted.txt", "straße", false},    // ß leaves the word out
        {"de/accepted.txt", "strasse", false},   // and is not spelled otherwise
        {"de/accepted.txt", "anna", false},      // a name
        {"fr/dictionary.txt", "ecole", true},    // école, folded
        {"fr/dictionary.txt", "coeur", true},    // cœur
        {"fr/accepted.txt", "école", false},
        {"es/dictionary.txt", "niño", true},     // ñ kept
        {"es/dictionary.txt", "arbol", true},    // árbol, folded
        {"es/accepted.txt", "nino", false},
        {"es/accepted.txt", "juan", false},      // a name the list writes in lower case
    };
    for (const auto& c : cases) {
        const std::vector<std::string> words = lines_of(c.file);
        EXPECT_EQ(std::binary_search(words.begin(), words.end(), std::string(c.word)), c.listed)
            << c.file << ": " << c.word;
    }
}

}  // namespace
