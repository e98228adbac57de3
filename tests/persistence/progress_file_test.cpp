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
        {"-5", -5},
        {"+8", 8},
        {" \n\t17", 17},
        {"12 and more", 12},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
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
        {-5, std::nullopt, "-5"},
        {std::numeric_limits<std::int32_t>::min(), std::nullopt, "-2147483648"},
        {17, "123456\n", "17"},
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

}  // namespace
