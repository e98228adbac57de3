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

TEST_F(Progress_file, load_reads_a_leading_decimal_number_or_gives_0)
{
    const struct {
        std::optional<std::string> contents;  // nullopt: no file and no folders
        std::int32_t expected;
    } cases[] = {
        {"42", 42},
        {"-5", 0},
        {"-1", 0},
        {"+8", 8},
        {" \n\t17", 17},
        {"12 and more", 12},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", 0},
        {"2147483648", 0},
        {"-99999999999", 0},
        {"letters", 0},
        {"", 0},
        {std::nullopt, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.contents.value_or("(missing)"));
        new_profile("case" + std::to_string(i));
        if (c.contents)
            write_file(folder() / "save.data", *c.contents);

        EXPECT_EQ(GE::load_best_score(), c.expected);
    }
}

TEST_F(Progress_file, save_writes_exactly_the_decimal_digits)
{
    const struct {
        std::int32_t value;
        std::optional<std::string> old;  // a file there before
        std::string expected;
    } cases[] = {
        {17, std::nullopt, "17"},
        {0, std::nullopt, "0"},
        {17, "12\n", "17"},
        {17, "-40", "17"},
        {17, "letters", "17"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.expected);
        new_profile("case" + std::to_string(i));
        if (c.old)
            write_file(folder() / "save.data", *c.old);

        GE::save_best_score(c.value);

        EXPECT_EQ(read_file(folder() / "save.data"), c.expected);
        EXPECT_EQ(tree_of(folder()), std::vector<std::string>{"save.data"}) << "nothing left beside it";
        EXPECT_EQ(GE::load_best_score(), c.value);
    }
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
        {"the file's number is too large to read", "99999999999", 4, "4"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        new_profile("copies" + std::to_string(i));
        write_file(folder() / "save.data", c.in_file);

        EXPECT_TRUE(GE::save_best_score(c.value));

        EXPECT_EQ(read_file(folder() / "save.data"), c.expected);
    }
}

}  // namespace
