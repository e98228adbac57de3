#include "engine/base/errors.hpp"
#include "game/words/meanings.hpp"
#include "tests/support/scratch.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Game::Meanings;

Meanings loaded(const test::Scratch_folder& folder, const std::string& bytes)
{
    const auto file = folder / "meanings.txt";
    test::write_bytes(file, bytes);
    return Meanings::load(file);
}

std::string meaning_of(const Meanings& meanings, std::string_view word)
{
    const auto found = meanings.find(word);
    return found ? std::string(*found) : "(none)";
}

TEST(Meanings, finds_each_word_in_any_case_and_none_for_others)
{
    const test::Scratch_folder folder("meanings");
    // Out of order, as a file edited by hand may be; a CR LF ending, a blank line, no final LF.
    const Meanings meanings = loaded(folder,
                                     "hoof\tthe foot of an ungulate mammal\n"
                                     "cat\tfeline mammal usually having thick soft fur\r\n"
                                     "\n"
                                     "cats\tfeline mammal usually having thick soft fur\n"
                                     "a\tthe 1st letter of the Roman alphabet\n"
                                     "zebra\tAfrican equines with distinctive black and white stripes");
    EXPECT_EQ(meanings.size(), 5u);
    const struct {
        const char* word;
        const char* meaning;
    } cases[] = {
        {"hoof", "the foot of an ungulate mammal"},
        {"HOOF", "the foot of an ungulate mammal"},
        {"Cat", "feline mammal usually having thick soft fur"},
        {"cats", "feline mammal usually having thick soft fur"},
        {"a", "the 1st letter of the Roman alphabet"},
        {"zebra", "African equines with distinctive black and white stripes"},
        {"ca", "(none)"},
        {"catss", "(none)"},
        {"dog", "(none)"},
        {"", "(none)"},
        {"hoof\t", "(none)"},
        {"cat\tfeline", "(none)"},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnop", "(none)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(meaning_of(meanings, c.word), c.meaning) << '"' << c.word << '"';
}

TEST(Meanings, none_without_a_file_read)
{
    const Meanings none;
    EXPECT_EQ(none.size(), 0u);
    EXPECT_FALSE(none.find("hoof"));
}

TEST(Meanings, a_copy_finds_what_the_original_finds)
{
    const test::Scratch_folder folder("meanings");
    std::optional<Meanings> original = loaded(folder, "hoof\tthe foot of an ungulate mammal\n");
    const Meanings copy = *original;
    original.reset();
    EXPECT_EQ(meaning_of(copy, "hoof"), "the foot of an ungulate mammal");
}

// The error names the file, so a player knows what to fix, and the game never crashes on it.
void expect_refused(const std::filesystem::path& file, const std::string& reason)
{
    try {
        (void)Meanings::load(file);
        ADD_FAILURE() << "loaded: " << reason;
    } catch (const GE::GE_runtime_error& e) {
        const std::string message = e.what();
        const std::u8string name = file.u8string();
        EXPECT_NE(message.find(std::string(name.begin(), name.end())), std::string::npos) << message;
        EXPECT_EQ(e.file(), std::string(name.begin(), name.end())) << reason;
        EXPECT_NE(message.find(reason), std::string::npos) << "expected \"" << reason << "\" in: " << message;
    }
}

TEST(Meanings, a_damaged_line_is_an_error_naming_the_file_and_the_line)
{
    const struct {
        std::string bytes;
        const char* what;
    } cases[] = {
        {"hoof\n", "no tab"},
        {"hoof\t\n", "no meaning"},
        {"\tthe foot\n", "no word"},
        {"Hoof\tthe foot\n", "a capital"},
        {"ho of\tthe foot\n", "a space in the word"},
        {"h00f\tthe foot\n", "digits"},
        {"hoof\tthe\tfoot\n", "a second tab"},
        {"hoof\tthe foot\x01\n", "a control byte"},
        {std::string("hoof\tthe f\0ot\n", 14), "a NUL"},
        {"caf\xc3\xa9\tcoffee house\n", "a byte beyond ASCII in the word"},
        {"cafe\tcaf\xc3\xa9\n", "a byte beyond ASCII in the meaning"},
        {"hoof\tthe foot\r\r\n", "a CR inside the line"},
        {std::string(33, 'a') + "\tlong\n", "a word longer than any"},
        {"hoof\t" + std::string(481, 'x') + "\n", "a meaning longer than two lines"},
    };
    const test::Scratch_folder folder("meanings");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = folder / "meanings.txt";
        // The damage is on the second line, after a good one.
        test::write_bytes(file, "cat\tfeline mammal\n" + c.bytes);
        expect_refused(file, "line 2 is not a word in lower case, a tab and its meaning");
    }
}

TEST(Meanings, the_longest_word_and_meaning_allowed_are_read)
{
    const test::Scratch_folder folder("meanings");
    const std::string word(Meanings::max_word_bytes, 'q');
    const std::string meaning(Meanings::max_meaning_bytes, '~');
    EXPECT_EQ(meaning_of(loaded(folder, word + "\t" + meaning + "\n"), word), meaning);
}

TEST(Meanings, a_word_given_twice_is_an_error)
{
    const test::Scratch_folder folder("meanings");
    const auto file = folder / "meanings.txt";
    test::write_bytes(file, "hoof\tthe foot\ncat\tfeline mammal\nhoof\ta horny covering\n");
    expect_refused(file, "the word \"hoof\" has two meanings");
}

TEST(Meanings, a_missing_huge_or_special_file_is_an_error_naming_it)
{
    const test::Scratch_folder folder("meanings");
    expect_refused(folder / "missing.txt", "missing");
    expect_refused(folder.path(), "missing");  // a folder

    // One byte past the limit, of blank lines, which are allowed: the size alone is refused.
    const auto huge = folder / "huge.txt";
    test::write_bytes(huge, std::string(Meanings::max_file_bytes + 1, '\n'));
    expect_refused(huge, "larger than");

    if (test::posix_special_files()) {
        const auto fifo = folder / "fifo.txt";
        test::make_fifo(fifo);
        EXPECT_TRUE(test::finishes_within(10, [&] { expect_refused(fifo, "not a regular file"); }, {fifo}))
            << "reading a FIFO waited for a writer";
    }
}

}  // namespace
