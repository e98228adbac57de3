// The word files the generator made, as the run folder holds them: the answers (dictionary.txt),
// the accepted words and their meanings.
#include "game/words/meanings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The lines of a file, in order; a test failure when it cannot be read.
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
    for (std::string line : lines_of(file)) {
        line = line.substr(0, line.find('#'));
        std::erase_if(line, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
        if (!line.empty())
            words.insert(line);
    }
    return words;
}

class Word_lists : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        answers = new std::vector<std::string>(lines_of("dictionary.txt"));
        accepted = new std::vector<std::string>(lines_of("accepted.txt"));
        meanings = new Game::Meanings(Game::Meanings::load("meanings.txt"));
    }
    static void TearDownTestSuite()
    {
        delete answers;
        delete accepted;
        delete meanings;
    }

    static std::vector<std::string>* answers;
    static std::vector<std::string>* accepted;
    static Game::Meanings* meanings;
};

std::vector<std::string>* Word_lists::answers = nullptr;
std::vector<std::string>* Word_lists::accepted = nullptr;
Game::Meanings* Word_lists::meanings = nullptr;

TEST_F(Word_lists, hold_lower_case_words_of_3_to_10_letters_once_in_byte_order)
{
    for (const auto* list : {answers, accepted}) {
        ASSERT_FALSE(list->empty());
        EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
        EXPECT_EQ(std::adjacent_find(list->begin(), list->end()), list->end());
        for (const std::string& word : *list) {
            EXPECT_TRUE(word.size() >= 3 && word.size() <= 10) << '"' << word << '"';
            EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                << '"' << word << '"';
        }
    }
}

TEST_F(Word_lists, every_answer_is_accepted)
{
    const std::set<std::string> accepted_words(accepted->begin(), accepted->end());
    for (const std::string& word : *answers)
        EXPECT_TRUE(accepted_words.contains(word)) << word;
    // The accepted list is the broad one.
    EXPECT_GT(accepted->size(), 5 * answers->size());
}

TEST_F(Word_lists, every_length_from_3_to_10_has_at_least_250_answers)
{
    std::map<std::size_t, int> per_length;
    for (const std::string& word : *answers)
        ++per_length[word.size()];
    for (std::size_t length = 3; length <= 10; ++length)
        EXPECT_GE(per_length[length], 250) << length << " letters";
}

TEST_F(Word_lists, no_answer_and_no_meaning_is_a_blocklisted_or_odd_word)
{
    const std::set<std::string> blocked = words_of(TU_WORD_TOOLS_DIR "/blocklist.txt");
    const std::set<std::string> odd = words_of(TU_WORD_TOOLS_DIR "/odd_entries.txt");
    ASSERT_GT(blocked.size(), 100u);
    ASSERT_GT(odd.size(), 100u);
    for (const std::string& word : *answers) {
        EXPECT_FALSE(blocked.contains(word)) << word;
        EXPECT_FALSE(odd.contains(word)) << word;
    }
    for (const std::string& word : blocked)
        EXPECT_FALSE(meanings->find(word)) << word;
    for (const std::string& word : *accepted)
        EXPECT_FALSE(odd.contains(word)) << word;
}

TEST_F(Word_lists, at_least_98_percent_of_the_answers_have_a_meaning_of_at_most_two_short_lines)
{
    std::size_t explained = 0;
    for (const std::string& word : *answers) {
        if (const auto meaning = meanings->find(word)) {
            ++explained;
            EXPECT_LE(meaning->size(), 120u) << word;
        }
    }
    EXPECT_GE(explained * 100, answers->size() * 98) << explained << " of " << answers->size();
}

TEST_F(Word_lists, only_words_the_game_can_show_have_a_meaning)
{
    const std::set<std::string> accepted_words(accepted->begin(), accepted->end());
    std::size_t lines = 0;
    for (const std::string& line : lines_of("meanings.txt")) {
        ++lines;
        EXPECT_TRUE(accepted_words.contains(line.substr(0, line.find('\t')))) << line;
    }
    EXPECT_EQ(lines, meanings->size());
}

TEST_F(Word_lists, meanings_read_back_as_wordnet_gives_them)
{
    const struct {
        const char* word;
        const char* meaning;
    } cases[] = {
        // The sense the tagged texts use most: the verb, not the baseball score.
        {"run", "move fast by using one's feet, with one foot off the ground at any given time"},
        // No tagged sense: the central one, not the grass WordNet lists first.
        {"chess", "a board game for two players who move their 16 pieces according to specific rules"},
        // Not the language: "Polish" is capitalised.
        {"polish", "make (a surface) shine"},
        // A definition beats a bare synonym ("have").
        {"bear", "massive plantigrade carnivorous or omnivorous mammals with long shaggy coats and strong claws"},
        // Through the stem, by the rules and by the exception lists.
        {"called", "assign a specified (usually proper) proper name to"},
        {"went", "change location"},
        {"mice", "any of numerous small rodents typically resembling diminutive rats"},
        // The first definition only, without examples.
        {"cat", "feline mammal usually having thick soft fur and no ability to roar"},
    };
    for (const auto& c : cases) {
        const auto found = meanings->find(c.word);
        ASSERT_TRUE(found) << c.word;
        EXPECT_EQ(*found, c.meaning) << c.word;
    }
    // WordNet has no function words.
    for (const char* word : {"the", "which", "would"}) {
        EXPECT_FALSE(meanings->find(word)) << word;
        EXPECT_NE(std::find(answers->begin(), answers->end(), word), answers->end()) << word;
    }
}

}  // namespace
