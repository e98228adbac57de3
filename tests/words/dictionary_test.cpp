#include "engine/app/errors.hpp"
#include "game/words/dictionary.hpp"
#include "game/words/words_puzzle.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/scratch.hpp"
#include "tests/words/words_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Game::Dictionary;

Dictionary loaded(const std::string& fixture_name, int max_length = 10)
{
    Dictionary dictionary;
    Game::load_dictionary(test::fixture("words/" + fixture_name), dictionary, max_length);
    return dictionary;
}

TEST(Dictionary, keeps_letter_words_and_drops_spaces_other_bytes_and_long_lines)
{
    // Two words, a trailing space, a tab and the bytes of a multi-byte letter are skipped (and
    // counted); 11 letters are not stored; case variants are kept; the repeated dog is stored once.
    Dictionary expected;
    expected[0] = {""};
    expected[1] = {"z"};
    expected[3] = {"Cat", "cat", "dog"};
    expected[10] = {"abcdefghij"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(loaded("mixed.txt"), expected);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("skipped 4 words"), std::string::npos);
}

// A word the letter font cannot draw ended the game when it came up; an endless line filled the
// memory. Such lines are skipped, and one warning names the file and their number.
TEST(Dictionary, words_the_game_cannot_show_and_endless_lines_are_skipped_with_one_warning)
{
    const test::Scratch_folder folder("words");
    const auto file = folder / "dictionary.txt";
    const std::string lines[] = {
        "cat",
        std::string("c\0t", 3),            // NUL
        "caf\xc3\xad",                    // UTF-8 i with acute
        "dog\x01",                         // control byte
        "Owl",
        std::string(300, 'a'),             // past any sane line
        std::string(200000, 'b'),          // longer than one read of the file
        "bbbbbbbbbbb",                     // 11 letters: a word, just not a stored one
        "fox\r",                           // CR LF is a line end, not a byte of the word
    };
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    test::write_bytes(file, text + std::string(100000, 'c'));  // and an endless last line

    Dictionary dictionary;
    testing::internal::CaptureStderr();
    Game::load_dictionary(file.string(), dictionary, 10);
    const std::string warning = testing::internal::GetCapturedStderr();

    Dictionary expected;
    expected[3] = {"Owl", "cat", "fox"};
    EXPECT_EQ(dictionary, expected);
    EXPECT_EQ(warning, "warning: " + file.string() +
                           ": skipped 6 words the game cannot show (only the letters A to Z, at most 256 bytes a "
                           "line)\n");
}

// Skipping must not let an unplayable list through: a length whose only words were skipped is
// still a missing length.
TEST(Dictionary, a_length_left_without_words_after_skipping_is_still_refused)
{
    const test::Scratch_folder folder("words");
    const auto file = folder / "dictionary.txt";
    // Six bytes, but an accented letter: the only "six-letter word" cannot be shown.
    test::write_bytes(file, "cat\nlion\nhorse\ncaf\xc3\xa9s\npelican\nantelope\nalligator\nchimpanzee\n");
    Dictionary dictionary;
    testing::internal::CaptureStderr();
    Game::load_dictionary(file.string(), dictionary, 10);
    testing::internal::GetCapturedStderr();
    try {
        Game::require_every_length(dictionary, "dictionary.txt");
        ADD_FAILURE() << "a list without six-letter words was accepted";
    } catch (const GE::GE_runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "The word list \"dictionary.txt\" is missing or has no word of 6 letters; "
                                         "every length from 3 to 10 needs at least one word");
    }
}

// Reading a FIFO waited for a writer forever, a link to /dev/zero read until the memory ran out.
TEST(Dictionary, a_fifo_or_a_device_is_not_read_and_changes_nothing)
{
    const test::Scratch_folder folder("words");
    const auto fifo = folder / "fifo.txt";
    const auto zero = folder / "zero.txt";
    test::make_fifo(fifo);
    std::filesystem::create_symlink("/dev/zero", zero);
    for (const auto& file : {fifo, zero}) {
        SCOPED_TRACE(file.string());
        auto dictionary = std::make_shared<Dictionary>();
        (*dictionary)[3] = {"owl"};
        const std::string name = file.string();
        ASSERT_TRUE(test::finishes_within(3.0, [dictionary, name] { Game::load_dictionary(name, *dictionary, 10); },
                                          {fifo}));
        Dictionary expected;
        expected[3] = {"owl"};
        EXPECT_EQ(*dictionary, expected);
    }
}

TEST(Dictionary, max_length_limits_what_is_stored_but_never_reaches_past_the_last_entry)
{
    struct Case {
        int max_length;
        std::size_t longest;
        std::size_t stored;
    };
    for (const Case c : {Case{3, 3, 5}, Case{10, 10, 6}, Case{50, 10, 6}, Case{-1, 0, 0}}) {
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
        EXPECT_EQ(Game::pick_word(dictionary[3]), c.word) << "value " << c.value;
        EXPECT_EQ(random.used(), 1u);
    }
}

TEST(Word_draw, the_only_word_of_a_length_is_always_drawn)
{
    const Dictionary dictionary = loaded("cat.txt");
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::srand(seed);
        ASSERT_EQ(Game::pick_word(dictionary[3]), "cat") << "seed " << seed;
    }
}

TEST(Word_draw, an_empty_set_throws_instead_of_dividing_by_zero)
{
    const Dictionary dictionary = loaded("no-such-file.txt");
    words_test::Replayed_random random({5});
    EXPECT_THROW(Game::pick_word(dictionary[3]), GE::GE_runtime_error);
}

TEST(Word_draw, level_picks_the_length)
{
    const int expected[] = {3, 4, 5, 6, 7, 8, 9, 10, 10};
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(Game::word_length_for_level(level), expected[level - 1]) << "level " << level;
}

}  // namespace
