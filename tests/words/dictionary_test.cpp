#include "engine/app/entry.hpp"
#include "engine/base/errors.hpp"
#include "game/words/dictionary.hpp"
#include "game/rules/random_source.hpp"
#include "game/assembly/words_puzzle.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/scratch.hpp"
#include "tests/words/words_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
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

TEST(Dictionary, keeps_letter_words_and_drops_spaces_other_bytes_and_long_lines)
{
    // Two words, a trailing space, a tab and the bytes of a multi-byte letter are skipped (and
    // counted); 11 letters are not stored; case variants are one word; the repeated dog is stored once.
    Dictionary expected;
    expected[0] = {""};
    expected[1] = {"z"};
    expected[3] = {"cat", "dog"};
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
    expected[3] = {"cat", "fox", "owl"};
    EXPECT_EQ(dictionary, expected);
    EXPECT_EQ(warning, "warning: " + file.string() +
                           ": skipped 6 words the game cannot show (only the letters A to Z, at most 256 bytes a "
                           "line)\n");
}

// A German list: UTF-8 letters of its alphabet are words of their number of letters (not bytes);
// an invalid sequence, a letter of another alphabet or a control byte skips the line with one
// warning, and nothing crashes.
TEST(Dictionary, a_utf8_list_keeps_the_words_of_its_alphabet_counted_in_letters)
{
    const test::Scratch_folder folder("words");
    const auto file = folder / "dictionary.txt";
    const std::string lines[] = {
        "b\xC3\xA4r",                          // bär: 3 letters, 4 bytes
        "\xC3\x84RGER",                        // ÄRGER, stored in lower case
        "t\xC3\xBC" "r",                        // tür
        "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC",  // 10 letters, 20 bytes
        "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC",  // 11: not stored
        "abc",
        "b\xC3",                                // cut short
        "b\xC3\x28r",                          // no continuation byte
        "\xC0\xA1" "ab",                        // overlong
        "ma\xC3\xB1" "ana",                     // ñ is Spanish
        "stra\xC3\x9F" "e",                     // ß is left out
        "ab\x01",                               // a control byte
    };
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    test::write_bytes(file, text);

    Dictionary dictionary;
    testing::internal::CaptureStderr();
    Game::load_dictionary(file.string(), dictionary, 10, {}, Game::alphabet_of("de"));
    const std::string warning = testing::internal::GetCapturedStderr();

    Dictionary expected;
    expected[3] = {"abc", "b\xC3\xA4r", "t\xC3\xBC" "r"};  // byte order: ä (C3 A4) before ü (C3 BC)
    expected[5] = {"\xC3\xA4rger"};
    expected[10] = {std::string(lines[3])};
    EXPECT_EQ(dictionary, expected);
    EXPECT_EQ(warning, "warning: " + file.string() +
                           ": skipped 6 words the game cannot show (only the letters A to Z, \xC3\x84, \xC3\x96 and "
                           "\xC3\x9C, at most 256 bytes a line)\n");
    EXPECT_TRUE(Game::is_listed(dictionary, "B\xC3\x84R"));
    EXPECT_FALSE(Game::is_listed(dictionary, "BAR"));

    // The same file as English words: only the plain ones are kept.
    Dictionary english;
    testing::internal::CaptureStderr();
    Game::load_dictionary(file.string(), english, 10);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("skipped 11 words"), std::string::npos);
    Dictionary only_abc;
    only_abc[3] = {"abc"};
    EXPECT_EQ(english, only_abc);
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
    if (!test::posix_special_files())
        GTEST_SKIP() << "no FIFOs or device files on this system";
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
    for (const Case c : {Case{3, 3, 4}, Case{10, 10, 5}, Case{50, 10, 5}, Case{-1, 0, 0}}) {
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
    EXPECT_EQ(lf[3], (Game::Word_list{"ant", "bee", "cat"}));
    EXPECT_EQ(lf[0], (Game::Word_list{""}));
    EXPECT_EQ(loaded("crlf.txt"), lf);
}

// The file is read in blocks of 64 KiB: the words on either side of a block's edge, and a last
// block of a byte or two, arrive whole.
TEST(Dictionary, words_across_the_reads_and_a_last_read_of_one_byte_arrive_whole)
{
    const test::Scratch_folder folder("words");
    constexpr std::size_t block = 64 * 1024;
    for (const std::size_t tail : {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        SCOPED_TRACE("a last read of " + std::to_string(tail) + " bytes");
        // "cat\n" lines up to the block's end, so the file ends with `tail` bytes past it.
        std::string text;
        while (text.size() + 4 <= block)
            text += "cat\n";
        text += std::string(block - text.size(), '\n');
        const std::string last = tail == 1 ? "o" : tail == 2 ? "ox" : "hare\n";
        text += last;
        ASSERT_EQ(text.size(), block + tail);
        const auto file = folder / "dictionary.txt";
        test::write_bytes(file, text);
        Dictionary dictionary;
        Game::load_dictionary(file.string(), dictionary, 10);
        EXPECT_EQ(dictionary[3], (Game::Word_list{"cat"}));
        const std::string word = tail == 5 ? "hare" : last;
        EXPECT_EQ(dictionary[word.size()], (Game::Word_list{word}));
    }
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
    EXPECT_EQ(dictionary[3], (Game::Word_list{"cat", "owl"}));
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
    dictionary[4] = {"note"};
    struct Case {
        const char* text;
        bool listed;
    };
    const Case cases[] = {{"cat", true},  {"CAT", true},  {"cAt", true},  {"cats", false},
                          {"NOTE", true}, {"note", true}, {"NoTe", true}, {"ca", false},
                          {"", false},    {"catcatcatcat", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Game::is_listed(dictionary, c.text), c.listed) << '"' << c.text << '"';
}

// A list written "Tip", "Rip" solved only with the hidden word: TIP was looked up as "tip" and
// "TIP", never as "Tip". The list is folded when it is read, whatever case each line has.
TEST(Dictionary, a_list_in_any_case_is_folded_so_every_listed_word_solves)
{
    const test::Scratch_folder folder("words");
    const auto file = folder / "dictionary.txt";
    test::write_bytes(file, "Tip\nRIP\nsIp\nlip\nTIP\n");
    Dictionary dictionary;
    Game::load_dictionary(file.string(), dictionary, 10);
    EXPECT_EQ(dictionary[3], (Game::Word_list{"lip", "rip", "sip", "tip"}));
    struct Case {
        const char* shown;
        const char* hidden;
        bool solved;
    };
    const Case cases[] = {
        {"TIP", "RIP", true}, {"RIP", "TIP", true}, {"SIP", "LIP", true},
        {"LIP", "SIP", true}, {"ZIP", "RIP", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::spells_a_word(c.shown, c.hidden, dictionary), c.solved) << c.shown << " for " << c.hidden;
}

// A list of 110 MB took 862 MB and more than 6 s. Reading stops at 16 MB or a million words,
// whichever comes first, with one warning; the words before the cut are all there.
TEST(Dictionary, a_huge_list_is_cut_at_16_mb_or_a_million_words_with_one_warning)
{
    const test::Scratch_folder folder("words");
    // Distinct words of `length` letters, `count` of them, counting in base 26.
    const auto words = [](std::size_t count, std::size_t length, std::size_t first = 0) {
        std::string text;
        text.reserve(count * (length + 1));
        for (std::size_t i = first; i < first + count; ++i) {
            std::size_t n = i;
            for (std::size_t k = 0; k < length; ++k, n /= 26)
                text += static_cast<char>('a' + n % 26);
            text += '\n';
        }
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        std::size_t stored;  // in entry 9 (or 10 for the long lines)
        bool warned;
    };
    const std::size_t sixteen_mb = 16u * 1024 * 1024;
    const Case cases[] = {
        {"a million words", words(1000000, 9), 1000000, false},
        {"a million and one words", words(1000001, 9), 1000000, true},
        // Exactly 16 MB: half a million words of 10 letters, then empty lines.
        {"16 MB", words(500000, 10) + std::string(sixteen_mb - 500000 * 11, '\n'), 500000, false},
        {"16 MB and one word", words(500000, 10) + std::string(sixteen_mb - 500000 * 11, '\n') + words(1, 10, 600000),
         500000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = folder / "dictionary.txt";
        test::write_bytes(file, c.text);
        Dictionary dictionary;
        testing::internal::CaptureStderr();
        Game::load_dictionary(file.string(), dictionary, 10);
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(dictionary[9].size() + dictionary[10].size(), c.stored);
        const std::string cut = "warning: " + file.string() +
                                ": only the first 16 MB or 1000000 words of the word list are read; the rest is "
                                "skipped\n";
        EXPECT_EQ(warnings.find(cut) != std::string::npos, c.warned) << warnings;
        EXPECT_EQ(warnings.find("warning", 1), std::string::npos) << "one warning at most: " << warnings;
    }
}

// A list of 200000 lines of one word, long enough for several polls.
std::filesystem::path long_list(const test::Scratch_folder& folder)
{
    const auto file = folder / "dictionary.txt";
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "word\n";
    test::write_bytes(file, text);
    return file;
}

// During a long load SIGTERM was not answered. The loader polls while it reads; what the poll
// throws (the game's poll throws when a quit is waiting) ends the load at once.
TEST(Dictionary, what_the_poll_throws_ends_the_load)
{
    const test::Scratch_folder folder("words");
    const auto file = long_list(folder);
    struct Stop {};
    int polls = 0;
    Dictionary dictionary;
    EXPECT_THROW(Game::load_dictionary(file.string(), dictionary, 10,
                                       [&polls] {
                                           if (++polls == 2)
                                               throw Stop{};
                                       }),
                 Stop);
    EXPECT_EQ(polls, 2);
    // Without a throw the poll is called all through the file, every few thousand lines.
    polls = 0;
    Game::load_dictionary(file.string(), dictionary, 10, [&polls] { ++polls; });
    EXPECT_GE(polls, 5);
}

// The game's poll: a closed window (an SDL quit) or SIGTERM, which SDL turns into one, ends the
// load; without a quit it goes on.
TEST(Dictionary, a_quit_during_the_load_ends_it)
{
    const test::Scratch_folder folder("words");
    const auto file = long_list(folder);
    const auto quit_ends_the_load = [&file](const char* how, const std::function<void()>& ask) {
        SCOPED_TRACE(how);
        SDL_FlushEvent(SDL_QUIT);
        Dictionary dictionary;
        EXPECT_NO_THROW(Game::load_dictionary(file.string(), dictionary, 10, GE::stop_if_quit_requested));
        EXPECT_EQ(dictionary[4].size(), 1u);
        ask();
        EXPECT_THROW(Game::load_dictionary(file.string(), dictionary, 10, GE::stop_if_quit_requested),
                     GE::Quit_requested);
        SDL_FlushEvent(SDL_QUIT);
    };
    quit_ends_the_load("SDL quit", [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
#ifndef _WIN32
    quit_ends_the_load("SIGTERM", [] { std::raise(SIGTERM); });
#endif
}

TEST(Word_draw, steps_through_the_set_in_byte_order)
{
    const Dictionary dictionary = loaded("cat_ant_bee.txt");
    ASSERT_EQ(dictionary[3], (Game::Word_list{"ant", "bee", "cat"}));
    struct Case {
        int value;
        const char* word;
    };
    for (const Case c : {Case{0, "ant"}, Case{1, "bee"}, Case{2, "cat"}, Case{4, "bee"}, Case{32767, "bee"}}) {
        words_test::Replayed_random random({c.value});
        EXPECT_EQ(Game::pick_word(dictionary[3], words_test::test_random()), c.word) << "value " << c.value;
        EXPECT_EQ(random.used(), 1u);
    }
}

TEST(Word_draw, the_only_word_of_a_length_is_always_drawn)
{
    const Dictionary dictionary = loaded("cat.txt");
    for (unsigned seed = 0; seed < 200; ++seed) {
        words_test::test_random().seed(seed);
        ASSERT_EQ(Game::pick_word(dictionary[3], words_test::test_random()), "cat") << "seed " << seed;
    }
}

// Windows' rand() stops at 32767: with its values the words after the first 32768 of one length
// could never come up. The game's own generator reaches the whole list on every platform.
TEST(Word_draw, words_beyond_the_first_32768_of_a_long_list_come_up)
{
    Game::Word_list words;
    for (int i = 0; i < 100000; ++i)
        words.push_back(std::to_string(1000000 + i));  // same length, so byte order is number order
    words_test::test_random().seed(1);
    int late = 0;
    int highest = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const int position = std::stoi(Game::pick_word(words, words_test::test_random())) - 1000000;
        highest = std::max(highest, position);
        late += position > 32767 ? 1 : 0;
    }
    // Uniform draws land beyond 32767 two times in three, and 200 of them reach the last tenth.
    EXPECT_GT(late, 100);
    EXPECT_GT(highest, 90000);
}

TEST(Random_source, the_default_generator_spans_all_31_bits_and_replays_its_seed)
{
    words_test::test_random().seed(3);
    std::vector<int> first;
    int highest = 0;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(words_test::test_random().next());
        ASSERT_GE(first.back(), 0);
        highest = std::max(highest, first.back());
    }
    EXPECT_GT(highest, 1 << 30);
    words_test::test_random().seed(3);
    for (const int value : first)
        ASSERT_EQ(words_test::test_random().next(), value);
}

TEST(Word_draw, an_empty_set_throws_instead_of_dividing_by_zero)
{
    const Dictionary dictionary = loaded("no-such-file.txt");
    words_test::Replayed_random random({5});
    EXPECT_THROW(Game::pick_word(dictionary[3], words_test::test_random()), GE::GE_runtime_error);
}

TEST(Word_draw, level_picks_the_length)
{
    const int expected[] = {3, 4, 5, 6, 7, 8, 9, 10, 10};
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(Game::word_length_for_level(level), expected[level - 1]) << "level " << level;
}

}  // namespace
