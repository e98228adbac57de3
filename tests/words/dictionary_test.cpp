#include "engine/app/errors.hpp"
#include "game/words/dictionary.hpp"
#include "game/words/words_puzzle.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/words/words_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Game::Dictionary;

Dictionary loaded(const std::string& fixture_name, int max_length = 10)
{
    Dictionary dictionary;
    Game::load_dictionary(test::fixture("words/" + fixture_name), dictionary, max_length);
    return dictionary;
}

TEST(Dictionary, keeps_lines_as_they_are_and_drops_spaces_and_long_lines)
{
    // Two words, a trailing space and 11 letters are dropped; case variants, a tab and the bytes
    // of a multi-byte letter are kept as they stand; the repeated dog is stored once.
    Dictionary expected;
    expected[0] = {""};
    expected[1] = {"z"};
    expected[3] = {"Cat", "a\tb", "cat", "dog"};
    expected[5] = {"caf\xc3\xa9"};
    expected[10] = {"abcdefghij"};
    EXPECT_EQ(loaded("mixed.txt"), expected);
}

TEST(Dictionary, max_length_limits_what_is_stored_but_never_reaches_past_the_last_entry)
{
    struct Case {
        int max_length;
        std::size_t longest;
        std::size_t stored;
    };
    for (const Case c : {Case{3, 3, 6}, Case{10, 10, 8}, Case{50, 10, 8}, Case{-1, 0, 0}}) {
        const Dictionary dictionary = loaded("mixed.txt", c.max_length);
        std::size_t longest = 0;
        std::size_t stored = 0;
        for (std::size_t n = 0; n < dictionary.size(); ++n) {
            stored += dictionary[n].size();
            if (!dictionary[n].empty())
                longest = n;
        }
        EXPECT_EQ(longest, c.longest) << "max_length " << c.max_length;
        EXPECT_EQ(stored, c.stored) << "max_length " << c.max_length;
    }
}

TEST(Dictionary, crlf_line_ends_give_the_same_words_as_lf)
{
    const Dictionary lf = loaded("lf.txt");
    EXPECT_EQ(lf[3], (std::set<std::string>{"ant", "bee", "cat"}));
    EXPECT_EQ(lf[0], (std::set<std::string>{""}));
    EXPECT_EQ(loaded("crlf.txt"), lf);
}

TEST(Dictionary, a_missing_file_leaves_the_sets_as_they_are)
{
    Dictionary dictionary;
    dictionary[3] = {"owl"};
    Game::load_dictionary(test::fixture("words/no-such-file.txt"), dictionary, 10);
    Dictionary expected;
    expected[3] = {"owl"};
    EXPECT_EQ(dictionary, expected);
}

TEST(Dictionary, loading_adds_to_what_the_sets_hold)
{
    Dictionary dictionary;
    dictionary[3] = {"owl"};
    Game::load_dictionary(test::fixture("words/cat.txt"), dictionary, 10);
    EXPECT_EQ(dictionary[3], (std::set<std::string>{"cat", "owl"}));
}

TEST(Solving_rule, the_hidden_word_or_any_listed_word_of_its_length_in_any_case)
{
    Dictionary dictionary;
    dictionary[3] = {"cab", "cat", "oak", "sad"};
    dictionary[4] = {"note"};
    struct Case {
        const char* shown;
        const char* hidden;
        bool solved;
    };
    const Case cases[] = {
        {"OAK", "OAK", true},    // the hidden word
        {"SAD", "OAK", true},    // another listed word of the length
        {"CAT", "OAK", true},
        {"SAK", "OAK", false},   // an unlisted letter string
        {"sAd", "OAK", true},    // a listed word in a mix of cases
        {"cab", "CAB", true},
        {"NOTE", "OAK", false},  // listed, but not of the hidden word's length
        {"XYZ", "XYZ", true},    // the hidden word counts even when the list lacks it
        {"ABCDEFGHIJK", "ABCDEFGHIJL", false},  // longer than any list entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::spells_a_word(c.shown, c.hidden, dictionary), c.solved) << c.shown << " for " << c.hidden;
}

TEST(Dictionary, a_lookup_is_by_length_and_ignores_case)
{
    Dictionary dictionary;
    dictionary[3] = {"cat"};
    struct Case {
        const char* text;
        bool listed;
    };
    const Case cases[] = {{"cat", true}, {"CAT", true}, {"cAt", true}, {"cats", false},
                          {"ca", false}, {"", false},    {"catcatcatcat", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Game::is_listed(dictionary, c.text), c.listed) << '"' << c.text << '"';
}

TEST(Word_draw, steps_through_the_set_in_byte_order)
{
    const Dictionary dictionary = loaded("cat_ant_bee.txt");
    ASSERT_EQ(dictionary[3], (std::set<std::string>{"ant", "bee", "cat"}));
    struct Case {
        int value;
        const char* word;
    };
    for (const Case c : {Case{0, "ant"}, Case{1, "bee"}, Case{2, "cat"}, Case{4, "bee"}, Case{32767, "bee"}}) {
        words_test::Replayed_random random({c.value});
        EXPECT_EQ(Game::draw_word(dictionary[3]), c.word) << "value " << c.value;
        EXPECT_EQ(random.used(), 1u);
    }
}

TEST(Word_draw, the_only_word_of_a_length_is_always_drawn)
{
    const Dictionary dictionary = loaded("cat.txt");
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::srand(seed);
        ASSERT_EQ(Game::draw_word(dictionary[3]), "cat") << "seed " << seed;
    }
}

TEST(Word_draw, an_empty_set_throws_instead_of_dividing_by_zero)
{
    const Dictionary dictionary = loaded("no-such-file.txt");
    words_test::Replayed_random random({5});
    EXPECT_THROW(Game::draw_word(dictionary[3]), GE::GE_runtime_error);
}

TEST(Word_draw, level_picks_the_length)
{
    const int expected[] = {3, 4, 5, 6, 7, 8, 9, 10, 10};
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(Game::word_length_for_level(level), expected[level - 1]) << "level " << level;
}

}  // namespace
