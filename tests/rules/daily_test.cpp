// The daily run: the same words for a date on every platform, its shared attempts, its result.
#include "game/rules/daily.hpp"
#include "game/rules/run.hpp"
#include "game/words/dictionary.hpp"
#include "tests/rules/daily_table.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Game::Date;
using Game::Game_state;

// The game's own lists, from the run folder the suite runs in.
const Game::Vocabulary& game_words()
{
    static const Game::Vocabulary words = [] {
        Game::Dictionary answers;
        Game::Dictionary accepted;
        Game::load_dictionary("dictionary.txt", answers, Game::longest_word);
        Game::load_dictionary("accepted.txt", accepted, Game::longest_word);
        return Game::make_vocabulary(std::move(answers), std::move(accepted));
    }();
    return words;
}

std::vector<std::string> first_words(Date date, int count, unsigned seed = 1)
{
    return daily_table::first_words(game_words(), date, count, seed);
}

void solve(Game::Run& run) { daily_table::solve(run); }

TEST(Daily_test, each_date_has_its_own_first_words_the_same_on_every_platform)
{
    for (const daily_table::Case& c : daily_table::cases) {
        const auto words = first_words(c.date, 3);
        ASSERT_EQ(words.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(words[i], c.words[i]) << Game::date_text(c.date) << " word " << i;
    }
}

TEST(Daily_test, the_words_come_from_the_date_alone)
{
    EXPECT_EQ(first_words(Date{2027, 1, 2}, 6, 1), first_words(Date{2027, 1, 2}, 6, 99));
    EXPECT_NE(first_words(Date{2027, 1, 2}, 3), first_words(Date{2027, 1, 3}, 3));
}

TEST(Daily_test, no_run_asks_for_the_same_word_twice)
{
    // A repeat of one of five words from a list of hundreds comes every few dozen dates when the
    // draws are left alone.
    for (Date date{2027, 1, 1}; date.year == 2027; date = Game::date_of_day(Game::day_number(date) + 1)) {
        const auto words = first_words(date, Game::daily_words);
        ASSERT_EQ(words.size(), static_cast<std::size_t>(Game::daily_words)) << Game::date_text(date);
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(words[i], words[j]) << Game::date_text(date) << " words " << j << " and " << i;
    }
}

TEST(Daily_test, ten_words_share_the_attempts_and_the_tenth_ends_the_run)
{
    Game::Run run(game_words(), Game::Random_source{}, 5);
    run.start_daily(Date{2027, 1, 2});
    EXPECT_EQ(run.mode(), Game::Run_mode::daily);
    EXPECT_EQ(run.round().attempts(), Game::daily_attempts);
    int spent = 0;
    for (int word = 0; word < Game::daily_words; ++word) {
        ASSERT_EQ(run.state(), Game_state::playing) << word;
        EXPECT_EQ(run.level(), word < 5 ? 1 : 2) << "levels grow as in the normal game";
        EXPECT_EQ(run.round().attempts(), Game::daily_attempts - spent);
        const int before = run.round().attempts();
        solve(run);
        spent += before - run.round().attempts();
        EXPECT_EQ(run.daily().words[static_cast<std::size_t>(word)].steps, before - run.round().attempts());
        if (word + 1 < Game::daily_words) {
            ASSERT_EQ(run.state(), Game_state::completed);
            run.next_word();
        }
    }
    EXPECT_EQ(run.state(), Game_state::game_over);
    EXPECT_EQ(run.daily().solved(), 10);
    EXPECT_EQ(run.daily().attempts_used(), spent);
    EXPECT_EQ(run.score(), 10);
    EXPECT_EQ(run.best_score(), 5) << "a daily score is not the best";
    EXPECT_FALSE(run.keep_best());
}

TEST(Daily_test, spending_the_last_shared_attempt_ends_the_run_with_the_word_missed)
{
    Game::Run run(game_words(), Game::Random_source{}, 0);
    run.start_daily(Date{2027, 1, 2});
    Game::Step_result last;
    for (int step = 0; run.state() == Game_state::playing; ++step) {
        // Back and forth on the first switcher, never reaching its letter twice in a row... unless
        // it does: then the word is solved and the next one goes on spending.
        last = run.step(0, step % 2 == 0 ? Game::Switch_direction::backward : Game::Switch_direction::forward);
        if (run.state() == Game_state::completed)
            run.next_word();
    }
    EXPECT_TRUE(last.ended);
    EXPECT_EQ(run.state(), Game_state::game_over);
    EXPECT_EQ(run.daily().attempts_left, 0);
    const int missed = run.daily().current();
    ASSERT_LT(missed, Game::daily_words);
    EXPECT_TRUE(run.daily().words[static_cast<std::size_t>(missed)].reached);
    EXPECT_FALSE(run.daily().words[static_cast<std::size_t>(missed)].solved);
}

TEST(Daily_test, the_shared_text_names_the_run_and_shows_squares_never_a_letter)
{
    Game::Daily_result run;
    run.date = Date{2027, 1, 2};
    const int steps[] = {2, 4, 5, 10, 11, 3, 30};
    for (std::size_t i = 0; i < 7; ++i)
        run.words[i] = Game::Daily_word{true, true, steps[i]};
    run.words[7] = Game::Daily_word{true, false, 12};
    run.attempts_left = 120 - 77;
    EXPECT_EQ(Game::share_text("Tarnavel Umbrane", run),
              "Tarnavel Umbrane daily 2027-01-02\n"
              "7/10 words, 77/120 attempts\n"
              "\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA8\xF0\x9F\x9F\xA8\xF0\x9F\x9F\xA7"
              "\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA7\xF0\x9F\x9F\xA5\xE2\xAC\x9C\xE2\xAC\x9C\n");
}

}  // namespace
