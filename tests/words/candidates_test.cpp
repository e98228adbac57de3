#include "engine/base/errors.hpp"
#include "game/rules/candidates.hpp"
#include "game/rules/random_source.hpp"
#include "tests/words/words_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string as_text(const std::vector<char>& letters) { return std::string(letters.begin(), letters.end()); }

TEST(Candidates, replayed_values_give_the_listed_letters)
{
    struct Case {
        char right;
        int count;
        std::vector<int> values;
        const char* expected;
    };
    const Case cases[] = {
        // k = 7 mod 2 + 1 = 2; D, then 30 mod 25 = 5 gives F; C at k.
        {'C', 3, {7, 3, 30}, "DFC"},
        // k = 1; A is drawn first, so the right A becomes B; B and C drawn again become C and D.
        {'A', 4, {0, 25, 1, 2}, "ABCD"},
        // Z only ever as the right letter: k = 2 after A and a repeated A replaced by B.
        {'Z', 3, {1, 0, 0}, "ABZ"},
        // k = 3 with 4 letters: the right letter comes last; negative values still land in A to Y.
        {'Q', 4, {2, 24, -2, 22}, "YXWQ"},
    };
    for (const Case& c : cases) {
        words_test::Replayed_random random(c.values);
        EXPECT_EQ(as_text(Game::make_candidates(c.right, c.count, words_test::test_random())), c.expected) << "right letter " << c.right;
        EXPECT_EQ(random.used(), random.size()) << "right letter " << c.right;
    }
}

TEST(Candidates, are_distinct_hold_the_right_letter_and_show_z_only_as_it)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        words_test::test_random().seed(seed);
        for (const int count : {3, 4}) {
            for (char right = 'A'; right <= 'Z'; ++right) {
                const std::vector<char> letters = Game::make_candidates(right, count, words_test::test_random());
                const std::string text = as_text(letters);
                ASSERT_EQ(letters.size(), static_cast<std::size_t>(count)) << text;
                std::vector<char> sorted = letters;
                std::sort(sorted.begin(), sorted.end());
                ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "repeat in " << text;
                ASSERT_NE(text.find(right), std::string::npos) << text;
                ASSERT_EQ(text.find('Z') != std::string::npos, right == 'Z') << text;
                ASSERT_TRUE(std::all_of(text.begin(), text.end(), [](char l) { return l >= 'A' && l <= 'Z'; }))
                    << text;
            }
        }
    }
}

TEST(Candidates, too_few_letters_throw_instead_of_dividing_by_zero)
{
    words_test::Replayed_random random({});
    EXPECT_THROW(Game::make_candidates('A', 1, words_test::test_random()), GE::GE_runtime_error);
    EXPECT_THROW(Game::make_candidates('A', 27, words_test::test_random()), GE::GE_runtime_error);
}

}  // namespace
