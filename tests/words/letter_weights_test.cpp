#include "engine/base/errors.hpp"
#include "game/rules/alphabet.hpp"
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
        const char32_t* taken;
        char32_t letter;
    } cases[] = {
        {0, U"", U'E'},  {2, U"", U'E'},  {3, U"", U'S'},   {4, U"", U'S'},   {5, U"", U'T'},
        {6, U"", U'E'},  // 6 mod 6
        {-1, U"", U'T'},  // a negative value: -1 mod 6 = 5
        {-6, U"", U'E'},
        {2147483647, U"", U'E'},  // 2^31 - 1 = 6 * 357913941 + 1
        {0, U"E", U'S'},  {2, U"E", U'T'},  {3, U"e", U'S'},  // E taken, in either case: S 2, T 1
        {0, U"ES", U'T'}, {7, U"ES", U'T'},
        // No free letter has a weight: the 23 others are as likely, value mod 23.
        {0, U"EST", U'A'}, {4, U"EST", U'F'}, {22, U"EST", U'Z'}, {23, U"EST", U'A'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::draw_letter(weights, c.value, c.taken), c.letter)
            << c.value << " taken " << Game::utf8_of(c.taken);
}

TEST(Letter_weights, every_value_over_one_round_gives_each_letter_as_often_as_it_weighs)
{
    const Letter_weights weights = weights_of({"the", "quick", "brown", "fox", "jumps", "over", "the", "lazy", "dog"});
    std::array<std::uint64_t, 26> drawn{};
    for (int value = 0; value < static_cast<int>(weights.total()); ++value) {
        const char32_t letter = Game::draw_letter(weights, value, U"");
        ASSERT_TRUE(letter >= U'A' && letter <= U'Z') << Game::utf8_of(letter);
        ++drawn[static_cast<std::size_t>(letter - U'A')];
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_EQ(drawn[static_cast<std::size_t>(letter - 'A')], weights.count(letter)) << letter;
}

TEST(Letter_weights, taken_letters_never_come_and_all_taken_is_an_error)
{
    const Letter_weights weights = weights_of({"pluralism"});
    for (int value = 0; value < 100; ++value) {
        const char32_t letter = Game::draw_letter(weights, value, U"PLURA");
        EXPECT_TRUE(letter == U'I' || letter == U'S' || letter == U'M') << Game::utf8_of(letter);
    }
    EXPECT_EQ(Game::draw_letter(Letter_weights{}, 25, U"ABCDEFGHIJKLMNOPQRSTUVWXY"), U'Z');
    EXPECT_THROW(Game::draw_letter(weights, 0, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"), GE::GE_runtime_error);
    EXPECT_THROW(Game::draw_letter(Letter_weights{}, 0, U"abcdefghijklmnopqrstuvwxyz"), GE::GE_runtime_error);
    // In German the umlauts are still free once A to Z are taken, in either case.
    const Letter_weights german(Game::alphabet_of("de"));
    EXPECT_EQ(Game::draw_letter(german, 1, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"), U'\u00D6');
    EXPECT_THROW(Game::draw_letter(german, 0, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00E4\u00F6\u00DC"), GE::GE_runtime_error);
}

TEST(Letter_weights, count_the_letters_of_their_alphabet_only)
{
    Letter_weights german(Game::alphabet_of("de"));
    german.add("\xC3\xA4rger");         // ärger
    german.add("\xC3\x84\xC3\xB1");     // Äñ: ñ is no German letter
    german.add("\xC3\x28");             // no UTF-8: nothing counts
    EXPECT_EQ(german.count(U'\u00C4'), 2u);
    EXPECT_EQ(german.count(U'\u00E4'), 2u);
    EXPECT_EQ(german.count(U'\u00D1'), 0u);
    EXPECT_EQ(german.total(), 6u);
    Letter_weights english;
    english.add("\xC3\xA4rger");
    EXPECT_EQ(english.count(U'\u00C4'), 0u);
    EXPECT_EQ(english.total(), 4u);
}

}  // namespace
