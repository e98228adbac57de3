#include "engine/base/errors.hpp"
#include "game/rules/letter_weights.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using Game::Letter_weights;

Letter_weights weights_of(std::initializer_list<const char*> words)
{
    Letter_weights weights;
    for (const char* word : words)
        weights.add(word);
    return weights;
}

TEST(Letter_weights, count_the_letters_in_either_case_and_nothing_else)
{
    const Letter_weights weights = weights_of({"hoof", "Hat", "a-b c", "\xc3\xa9t\xc3\xa9"});
    EXPECT_EQ(weights.count('h'), 2u);
    EXPECT_EQ(weights.count('H'), 2u);
    EXPECT_EQ(weights.count('o'), 2u);
    EXPECT_EQ(weights.count('A'), 2u);
    EXPECT_EQ(weights.count('t'), 2u);
    EXPECT_EQ(weights.count('e'), 0u);  // only the bytes of an accented e
    EXPECT_EQ(weights.count('z'), 0u);
    EXPECT_EQ(weights.count('-'), 0u);
    EXPECT_EQ(weights.total(), 11u);  // hoof 4, Hat 3, a b c 3, the t between two accented e's
}

TEST(Letter_weights, a_value_falls_into_the_share_of_one_free_letter)
{
    // E weighs 3, S 2, T 1: the free letters' shares in alphabetical order.
    const Letter_weights weights = weights_of({"eee", "ss", "t"});
    const struct {
        int value;
        const char* taken;
        char letter;
    } cases[] = {
        {0, "", 'E'},  {2, "", 'E'},  {3, "", 'S'},   {4, "", 'S'},   {5, "", 'T'},
        {6, "", 'E'},  // 6 mod 6
        {-1, "", 'T'},  // a negative value: -1 mod 6 = 5
        {-6, "", 'E'},
        {2147483647, "", 'E'},  // 2^31 - 1 = 6 * 357913941 + 1
        {0, "E", 'S'},  {2, "E", 'T'},  {3, "e", 'S'},  // E taken, in either case: S 2, T 1
        {0, "ES", 'T'}, {7, "ES", 'T'},
        // No free letter has a weight: the 23 others are as likely, value mod 23.
        {0, "EST", 'A'}, {4, "EST", 'F'}, {22, "EST", 'Z'}, {23, "EST", 'A'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::draw_letter(weights, c.value, c.taken), c.letter) << c.value << " taken " << c.taken;
}

TEST(Letter_weights, every_value_over_one_round_gives_each_letter_as_often_as_it_weighs)
{
    const Letter_weights weights = weights_of({"the", "quick", "brown", "fox", "jumps", "over", "the", "lazy", "dog"});
    std::array<std::uint64_t, 26> drawn{};
    for (int value = 0; value < static_cast<int>(weights.total()); ++value) {
        const char letter = Game::draw_letter(weights, value, "");
        ASSERT_TRUE(letter >= 'A' && letter <= 'Z') << letter;
        ++drawn[static_cast<std::size_t>(letter - 'A')];
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_EQ(drawn[static_cast<std::size_t>(letter - 'A')], weights.count(letter)) << letter;
}

TEST(Letter_weights, taken_letters_never_come_and_all_taken_is_an_error)
{
    const Letter_weights weights = weights_of({"pluralism"});
    for (int value = 0; value < 100; ++value) {
        const char letter = Game::draw_letter(weights, value, "PLURA");
        EXPECT_TRUE(letter == 'I' || letter == 'S' || letter == 'M') << letter;
    }
    EXPECT_EQ(Game::draw_letter(Letter_weights{}, 25, "ABCDEFGHIJKLMNOPQRSTUVWXY"), 'Z');
    EXPECT_THROW(Game::draw_letter(weights, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), GE::GE_runtime_error);
    EXPECT_THROW(Game::draw_letter(Letter_weights{}, 0, "abcdefghijklmnopqrstuvwxyz"), GE::GE_runtime_error);
}

}  // namespace
