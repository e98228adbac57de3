// The statistics record: what a game adds, the daily streak by the local date, its text.
#include "game/rules/statistics.hpp"

#include "tests/rules/zone_clock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Game::Date;
using Game::Statistics;

Game::Daily_result daily_of(Date date, int solved)
{
    Game::Daily_result run;
    run.date = date;
    for (int i = 0; i < Game::daily_words; ++i)
        run.words[static_cast<std::size_t>(i)] = i < solved ? Game::Daily_word{true, true, 3} : Game::Daily_word{};
    if (solved < Game::daily_words)
        run.words[static_cast<std::size_t>(solved)] = Game::Daily_word{true, false, 9};
    run.attempts_left = Game::daily_attempts - 3 * solved - 9;
    return run;
}

TEST(Statistics_test, games_add_up_and_the_best_and_last_follow)
{
    Statistics record;
    EXPECT_EQ(record.average(), 0.0);
    for (const int score : {3, 0, 12, 3})
        Game::add_game(record, score);
    EXPECT_EQ(record.games, 4);
    EXPECT_EQ(record.words, 18);
    EXPECT_EQ(record.best, 12);
    EXPECT_EQ(record.last_score, 3);
    EXPECT_DOUBLE_EQ(record.average(), 4.5);
    const auto bands = Game::score_bands(record);
    ASSERT_EQ(bands.size(), 8u);
    const std::vector<int> games{1, 2, 0, 1, 0, 0, 0, 0};
    for (std::size_t i = 0; i < bands.size(); ++i)
        EXPECT_EQ(bands[i].games, games[i]) << bands[i].caption();
    EXPECT_EQ(bands[0].caption(), "0");
    EXPECT_EQ(bands[1].caption(), "1-4");
    EXPECT_EQ(bands[7].caption(), "50+");
    EXPECT_TRUE(bands[7].holds(400));
}

TEST(Statistics_test, the_streak_counts_local_dates_across_midnight_and_daylight_saving_changes)
{
    // The clock runs on; a daily is played at each of these local times (UTC+1, from the 28th UTC+2).
    tests::Zone_clock clock;
    struct Visit {
        const char* name;
        std::int64_t instant;
        int streak;   // after this visit's run
        int longest;
    };
    const Visit visits[] = {
        {"a first run late in the evening", tests::local(2027, 3, 26, 23, 59, 0, 1), 1, 1},
        {"a minute later it is the next date", tests::local(2027, 3, 27, 0, 0, 30, 1), 2, 2},
        {"the night the clocks go forward, 23 hours later", tests::local(2027, 3, 28, 0, 30, 0, 1), 3, 3},
        {"the next evening, summer time", tests::local(2027, 3, 29, 22, 0, 0, 2), 4, 4},
        {"a date missed starts again", tests::local(2027, 3, 31, 8, 0, 0, 2), 1, 4},
        {"the same date again counts once", tests::local(2027, 3, 31, 20, 0, 0, 2), 1, 4},
    };
    Statistics record;
    for (const Visit& visit : visits) {
        clock.instant = visit.instant;
        const Date today = Game::local_date(clock, clock.now());
        Game::add_daily(record, daily_of(today, 4));
        EXPECT_EQ(record.current_streak(today), visit.streak) << visit.name;
        EXPECT_EQ(record.daily_longest, visit.longest) << visit.name;
    }
    EXPECT_EQ(record.daily_played, 5);
    EXPECT_EQ(record.daily_words, 20);
    // The streak still counts the next day, before its run; a day later it is gone.
    EXPECT_EQ(record.current_streak(Date{2027, 4, 1}), 1);
    EXPECT_EQ(record.current_streak(Date{2027, 4, 2}), 0);
    EXPECT_TRUE(record.daily_of(Date{2027, 3, 31}));
    EXPECT_FALSE(record.daily_of(Date{2027, 4, 1}));
}

TEST(Statistics_test, a_record_is_written_as_lines_and_reads_back_the_same)
{
    Statistics record;
    for (const int score : {3, 0, 12, 3})
        Game::add_game(record, score);
    Game::add_daily(record, daily_of(Date{2027, 1, 2}, 7));
    const std::string text = Game::statistics_text(record);
    EXPECT_EQ(text, "Tarnavel Umbrane statistics 1\n"
                    "difficulty normal\n"
                    "games 4\n"
                    "words 18\n"
                    "best 12\n"
                    "last 3\n"
                    "scores 0:1 3:2 12:1\n"
                    "daily_played 1\n"
                    "daily_words 7\n"
                    "daily_streak 1\n"
                    "daily_longest 1\n"
                    "daily_last 2027-01-02\n"
                    "daily_result 2027-01-02 90 s3 s3 s3 s3 s3 s3 s3 x9 - -\n");
    std::string problem;
    const auto read = Game::read_statistics(text, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(*read, record);
    const auto fresh = Game::read_statistics("", problem);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, Statistics{});
}

TEST(Statistics_test, a_damaged_or_newer_record_is_refused)
{
    const std::string head = "Tarnavel Umbrane statistics 1\n";
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"games 4\n", "no version line"},
        {"Tarnavel Umbrane statistics 2\ngames 4\n", "a newer version's statistics"},
        {head + "games -1\n", "a line that does not read (games)"},
        {head + "games four\n", "a line that does not read (games)"},
        {head + "games 2\nscores 1:1 1:1\n", "a line that does not read (scores)"},
        {head + "games 2\nscores 1:2x\n", "a line that does not read (scores)"},
        {head + "games 3\nscores 1:2\n", "counts that do not add up"},
        {head + "daily_streak 3\ndaily_longest 2\n", "counts that do not add up"},
        {head + "daily_last 2027-02-30\n", "a line that does not read (daily_last)"},
        {head + "daily_result 2027-01-02 90 s3 s3\n", "a line that does not read (daily_result)"},
        {head + "daily_result 2027-01-02 900 - - - - - - - - - -\n", "a line that does not read (daily_result)"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(Game::read_statistics(c.text, problem)) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
    // A later version's keys of the same number are left alone.
    std::string problem;
    EXPECT_TRUE(Game::read_statistics(head + "hints 4\n", problem)) << problem;
}

}  // namespace

// Two tabs of the page read the same record and each ended games since; the later store takes
// the other's file with its own games added, as if the two had taken turns.
TEST(Statistics_test, a_record_merged_with_another_copys_adds_both_copies_games)
{
    Statistics base;
    Game::add_game(base, 4);
    Game::add_daily(base, daily_of(Date{2027, 1, 1}, 5));
    struct Case {
        const char* name;
        std::vector<int> mine_games, their_games;
        std::vector<Date> mine_dailies, their_dailies;
    };
    const Case cases[] = {
        {"the other copy added nothing", {2, 9}, {}, {Date{2027, 1, 2}}, {}},
        {"both ended games", {2, 9}, {0, 15, 2}, {}, {}},
        {"both played the same date's daily", {}, {}, {Date{2027, 1, 2}}, {Date{2027, 1, 2}}},
        {"each played another date", {7}, {}, {Date{2027, 1, 3}}, {Date{2027, 1, 2}}},
        {"this copy played an earlier date", {}, {1}, {Date{2027, 1, 2}}, {Date{2027, 1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Statistics mine = base;
        Statistics theirs = base;
        Statistics turns = base;  // the same games, one copy after the other
        for (const int score : c.their_games) {
            Game::add_game(theirs, score);
            Game::add_game(turns, score);
        }
        for (const Date date : c.their_dailies) {
            Game::add_daily(theirs, daily_of(date, 6));
            Game::add_daily(turns, daily_of(date, 6));
        }
        for (const int score : c.mine_games) {
            Game::add_game(mine, score);
            Game::add_game(turns, score);
        }
        for (const Date date : c.mine_dailies) {
            Game::add_daily(mine, daily_of(date, 8));
            Game::add_daily(turns, daily_of(date, 8));
        }
        const Statistics merged = Game::merged_statistics(base, mine, theirs);
        EXPECT_EQ(merged.games, turns.games);
        EXPECT_EQ(merged.words, turns.words);
        EXPECT_EQ(merged.best, turns.best);
        EXPECT_EQ(merged.scores, turns.scores);
        EXPECT_EQ(merged.daily_played, turns.daily_played);
        EXPECT_EQ(merged.daily_words, turns.daily_words);
        EXPECT_EQ(merged.daily_streak, turns.daily_streak);
        // A streak this copy reached stays reached, even where the dates came in out of turn.
        EXPECT_EQ(merged.daily_longest, std::max(turns.daily_longest, mine.daily_longest));
        EXPECT_EQ(merged.daily_last, turns.daily_last);
        // It reads back: the counts still add up.
        std::string problem;
        EXPECT_TRUE(Game::read_statistics(Game::statistics_text(merged), problem)) << problem;
    }
}
