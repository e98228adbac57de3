#include "engine/persistence/progress_file.hpp"
#include "tests/persistence/fresh_profile.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using persistence_test::read_file;
using persistence_test::Save_files;
using persistence_test::tree_of;
using persistence_test::write_file;

using Progress_file = Save_files;

// A file that holds no score is told, once per load, unless it is blank.
TEST_F(Progress_file, load_reads_a_leading_decimal_number_or_gives_0)
{
    const struct {
        std::optional<std::string> contents;  // nullopt: no file and no folders
        std::int32_t expected;
        bool warned;  // "holds no score"
    } cases[] = {
        {"42", 42, false},
        {"-5", 0, true},
        {"-1", 0, true},
        {"+8", 8, false},
        {" \n\t17", 17, false},
        {"12 and more", 12, false},
        {"2147483647", std::numeric_limits<std::int32_t>::max(), false},
        {"-2147483648", 0, true},
        {"2147483648", 0, true},
        {"-99999999999", 0, true},
        {"letters", 0, true},
        {"version 2\nbest 40", 0, true},
        {"", 0, false},
        {" \n", 0, false},
        {std::nullopt, 0, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.contents.value_or("(missing)"));
        new_profile("case" + std::to_string(i));
        if (c.contents)
            write_file(folder() / "save.data", *c.contents);

        testing::internal::CaptureStderr();
        EXPECT_EQ(GE::load_best_score(saves), c.expected);
        const std::string warning = testing::internal::GetCapturedStderr();

        EXPECT_EQ(warning, c.warned ? "warning: ignoring the saved best score (" + (folder() / "save.data").string() +
                                          " holds no score); a new best keeps it as save.data.bad\n"
                                    : "");
    }
}

// A file that holds no score may be a newer version's or damaged: it is kept aside, never lost.
TEST_F(Progress_file, save_writes_exactly_the_decimal_digits)
{
    const struct {
        std::int32_t value;
        std::optional<std::string> old;  // a file there before
        std::string expected;
        std::vector<std::string> tree;   // besides the lock
    } cases[] = {
        {17, std::nullopt, "17", {"save.data"}},
        {0, std::nullopt, "0", {"save.data"}},
        {17, "12\n", "17", {"save.data"}},
        {17, "", "17", {"save.data"}},
        {17, "-40", "17", {"save.data", "save.data.bad"}},
        {17, "letters", "17", {"save.data", "save.data.bad"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.old.value_or("(missing)"));
        new_profile("case" + std::to_string(i));
        if (c.old)
            write_file(folder() / "save.data", *c.old);

        EXPECT_TRUE(GE::save_best_score(saves, c.value));

        EXPECT_EQ(read_file(folder() / "save.data"), c.expected);
        EXPECT_EQ(tree_of(folder()), persistence_test::with_lock(c.tree)) << "nothing left beside it";
        if (c.tree.size() > 1) {
            EXPECT_EQ(read_file(folder() / "save.data.bad"), *c.old) << "the old file, byte for byte";
        }
        EXPECT_EQ(GE::load_best_score(saves), c.value);
    }
}

TEST_F(Progress_file, a_second_file_without_a_score_takes_the_place_of_the_first_one_kept_aside)
{
    write_file(folder() / "save.data", "first");
    EXPECT_TRUE(GE::save_best_score(saves, 3));
    write_file(folder() / "save.data", "second");
    EXPECT_TRUE(GE::save_best_score(saves, 2));

    EXPECT_EQ(read_file(folder() / "save.data"), "2");
    EXPECT_EQ(read_file(folder() / "save.data.bad"), "second");
}

// Two copies of the game share one file: whichever saves last, the higher score stays.
TEST_F(Progress_file, save_keeps_the_higher_of_the_file_and_the_value)
{
    const struct {
        const char* name;
        const char* in_file;  // what another copy saved meanwhile
        std::int32_t value;
        const char* expected;
    } cases[] = {
        {"another copy saved more", "2", 1, "2"},
        {"this game did better", "2", 3, "3"},
        {"equal", "7", 7, "7"},
        {"the file's number is too large to read (kept aside)", "99999999999", 4, "4"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        new_profile("copies" + std::to_string(i));
        write_file(folder() / "save.data", c.in_file);

        EXPECT_TRUE(GE::save_best_score(saves, c.value));

        EXPECT_EQ(read_file(folder() / "save.data"), c.expected);
    }
}

#ifdef _WIN32
const std::string progress_newline = "\r\n";
#else
const std::string progress_newline = "\n";
#endif

// "12\nversion 2\nhard 5\n" with the platform's line breaks.
std::string native(std::string text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? progress_newline : std::string(1, c);
    return out;
}

TEST_F(Progress_file, named_bests_follow_the_first_number_which_stays_the_one_earlier_versions_read)
{
    const struct {
        const char* name;
        std::optional<std::string> before;
        std::int32_t value;
        const char* kept_under;  // nullptr: the first number
        std::string after;
        bool set_aside;
        std::int32_t first;  // the first number read back
        std::int32_t hard;   // the best under "hard" read back
    } cases[] = {
        {"a first named best", "12", 5, "hard", "12\nversion 2\nhard 5\n", false, 12, 5},
        {"no file yet", std::nullopt, 4, "relaxed", "0\nversion 2\nrelaxed 4\n", false, 0, 0},
        {"a lower named best", "12\nversion 2\nhard 5\n", 3, "hard", "12\nversion 2\nhard 5\n", false, 12, 5},
        {"a higher one beside another", "12\nversion 2\nhard 5\nrelaxed 2\n", 9, "relaxed",
         "12\nversion 2\nhard 5\nrelaxed 9\n", false, 12, 5},
        {"the first number keeps the named", "12\nversion 2\nhard 5\n", 20, nullptr, "20\nversion 2\nhard 5\n",
         false, 20, 5},
        {"a newer version is kept aside", "12\nversion 3\nhard 5\n", 7, "relaxed",
         "12\nversion 2\nhard 5\nrelaxed 7\n", true, 12, 5},
        {"damage is kept aside", "lots\nversion 2\nhard 5\n", 1, "hard", "0\nversion 2\nhard 5\n", true, 0, 5},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        new_profile("named" + std::to_string(i));
        if (c.before)
            write_file(folder() / "save.data", native(*c.before));

        EXPECT_TRUE(c.kept_under ? GE::save_best_score(saves, c.value, c.kept_under) : GE::save_best_score(saves, c.value));

        EXPECT_EQ(read_file(folder() / "save.data"), native(c.after));
        EXPECT_EQ(std::filesystem::exists(folder() / "save.data.bad"), c.set_aside);
        EXPECT_EQ(GE::load_best_score(saves), c.first);
        EXPECT_EQ(GE::load_best_score(saves, "hard"), c.hard);
        EXPECT_EQ(GE::load_best_score(saves, "speed"), 0) << "a name never saved";
    }
}

}  // namespace
