#include "engine/base/errors.hpp"
#include "game/rules/candidates.hpp"
#include "game/rules/letter_weights.hpp"
#include "game/rules/word_lists.hpp"
#include "game/words/dictionary.hpp"
#include "game/rules/random_source.hpp"
#include "tests/words/words_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string as_text(const std::vector<char32_t>& letters)
{
    return Game::utf8_of(std::u32string(letters.begin(), letters.end()));
}

// Every letter counted once: the draw is even over the letters not yet taken.
Game::Letter_weights even_weights()
{
    Game::Letter_weights weights;
    weights.add("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return weights;
}

TEST(Candidates, replayed_values_give_the_listed_letters)
{
    Game::Letter_weights ate;  // A once, E three times, T twice, no other letter
    ate.add("eeettA");
    struct Case {
        const char* name;
        const Game::Letter_weights& weights;
        char right;
        int count;
        std::vector<int> values;
        const char* expected;
    };
    const Case cases[] = {
        // k = 7 mod 2 + 1 = 2; then 3 among the 25 letters but C gives E, 30 mod 24 among those
        // but C and E gives I; C at k.
        {"even", even_weights(), 'C', 3, {7, 3, 30}, "EIC"},
        // k = 1; 0 gives A, the first free letter; 25 mod 24 among all but A and the right B is C.
        {"even, right letter second", even_weights(), 'B', 4, {0, 0, 25, 0}, "ABDC"},
        // k = 3 with 4 letters: the right letter last; a negative value still lands in range.
        {"even, negative values", even_weights(), 'Q', 4, {2, -1, -1, 0}, "ZYAQ"},
        // By weight: A has 1 of 4 (A, E, E, E) once T is taken, then E takes all that is left.
        {"weighted", ate, 'T', 3, {0, 0, 4}, "ATE"},
        {"weighted, the heavy letter", ate, 'T', 3, {0, 1, 0}, "ETA"},
        // No free letter has a weight: even among the free letters.
        {"weights used up", ate, 'T', 4, {0, 0, 0, 1}, "ATEC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        words_test::Replayed_random random(c.values);
        EXPECT_EQ(as_text(Game::make_candidates(c.right, c.count, c.weights, words_test::test_random())), c.expected);
        EXPECT_EQ(random.used(), random.size());
    }
}

TEST(Candidates, are_distinct_and_hold_the_right_letter)
{
    const Game::Letter_weights weights = even_weights();
    for (unsigned seed = 1; seed <= 300; ++seed) {
        words_test::test_random().seed(seed);
        for (const int count : {3, 4}) {
            for (char right = 'A'; right <= 'Z'; ++right) {
                const std::vector<char32_t> letters =
                    Game::make_candidates(static_cast<char32_t>(right), count, weights, words_test::test_random());
                const std::string text = as_text(letters);
                ASSERT_EQ(letters.size(), static_cast<std::size_t>(count)) << text;
                std::vector<char32_t> sorted = letters;
                std::sort(sorted.begin(), sorted.end());
                ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "repeat in " << text;
                ASSERT_NE(std::find(letters.begin(), letters.end(), static_cast<char32_t>(right)), letters.end())
                    << text;
                ASSERT_TRUE(std::all_of(text.begin(), text.end(), [](char l) { return l >= 'A' && l <= 'Z'; }))
                    << text;
            }
        }
    }
}

// Wrong candidates look like the letters of the answers: with the game's own answers, E comes
// up far more often than Q, though each is as likely under an even draw.
TEST(Candidates, wrong_letters_follow_how_often_the_answers_use_them)
{
    Game::Dictionary answers;
    Game::load_dictionary("dictionary.txt", answers, 10);
    const Game::Vocabulary words = Game::make_vocabulary(answers, answers);
    words_test::test_random().seed(2027);
    int e_count = 0;
    int q_count = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        for (const char32_t letter : Game::make_candidates(U'M', 4, words.letters, words_test::test_random())) {
            e_count += letter == 'E';
            q_count += letter == 'Q';
        }
    }
    EXPECT_GT(e_count, 10 * std::max(q_count, 1)) << "E " << e_count << ", Q " << q_count;
    EXPECT_GT(q_count, 0) << "every letter keeps a chance";
}

TEST(Candidates, too_few_letters_throw_instead_of_dividing_by_zero)
{
    {
        words_test::Replayed_random random({});
        EXPECT_THROW(Game::make_candidates('A', 1, even_weights(), words_test::test_random()), GE::GE_runtime_error);
        EXPECT_THROW(Game::make_candidates('A', 27, even_weights(), words_test::test_random()), GE::GE_runtime_error);
    }
    // German has three letters more: all 29 fit, a thirtieth does not.
    Game::Letter_weights german(Game::alphabet_of("de"));
    EXPECT_EQ(Game::make_candidates(U'\u00C4', 29, german, words_test::test_random()).size(), 29u);
    EXPECT_THROW(Game::make_candidates(U'\u00C4', 30, german, words_test::test_random()), GE::GE_runtime_error);
}

// The candidates of a German or Spanish switcher come from its alphabet, umlauts and Ñ among them,
// in code point order after Z.
TEST(Candidates, come_from_the_alphabet_of_the_weights)
{
    struct Case {
        const char* language;
        char32_t right;
        std::vector<int> values;
        const char* expected;
    };
    const Case cases[] = {
        // Every letter once, each as likely: 25 mod 28 free letters (all but A) is Ä, right after Z.
        {"de", U'A', {0, 25, 28}, "\xC3\x84" "AC"},
        // Ü third: A first, then 26 mod 27 (all but Ü and A) is Ö.
        {"de", U'\u00DC', {1, 0, 26}, "A" "\xC3\x96" "\xC3\x9C"},
        {"es", U'\u00D1', {0, 25, 0}, "Z" "\xC3\x91" "A"},
        // English never offers a letter it does not have: 26 mod 25 wraps to A.
        {"en", U'Z', {0, 26, 0}, "BZA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Game::Letter_weights weights(Game::alphabet_of(c.language));
        weights.add(Game::utf8_of(Game::alphabet_of(c.language).letters()));
        words_test::Replayed_random random(c.values);
        EXPECT_EQ(as_text(Game::make_candidates(c.right, 3, weights, words_test::test_random())), c.expected);
    }
}

}  // namespace
