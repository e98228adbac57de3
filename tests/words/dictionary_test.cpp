#include "engine/app/errors.hpp"
#include "game/words/dictionary.hpp"
#include "game/words/random_source.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/words/words_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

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
        Game::seed_random(seed);
        ASSERT_EQ(Game::draw_word(dictionary[3]), "cat") << "seed " << seed;
    }
}

// Windows' rand() stops at 32767: with its values the words after the first 32768 of one length
// could never come up. The game's own generator reaches the whole list on every platform.
TEST(Word_draw, words_beyond_the_first_32768_of_a_long_list_come_up)
{
    std::set<std::string> words;
    for (int i = 0; i < 100000; ++i)
        words.insert(std::to_string(1000000 + i));  // same length, so byte order is number order
    Game::seed_random(1);
    int late = 0;
    int highest = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const int position = std::stoi(Game::draw_word(words)) - 1000000;
        highest = std::max(highest, position);
        late += position > 32767 ? 1 : 0;
    }
    // Uniform draws land beyond 32767 two times in three, and 200 of them reach the last tenth.
    EXPECT_GT(late, 100);
    EXPECT_GT(highest, 90000);
}

TEST(Random_source, the_default_generator_spans_all_31_bits_and_replays_its_seed)
{
    Game::seed_random(3);
    std::vector<int> first;
    int highest = 0;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(Game::next_random());
        ASSERT_GE(first.back(), 0);
        highest = std::max(highest, first.back());
    }
    EXPECT_GT(highest, 1 << 30);
    Game::seed_random(3);
    for (const int value : first)
        ASSERT_EQ(Game::next_random(), value);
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
