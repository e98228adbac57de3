// Dates and the local clock: day numbers, local midnight and days of 23 or 25 hours.
#include "game/rules/calendar.hpp"

#include "tests/rules/zone_clock.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::Date;

TEST(Calendar_test, day_numbers_count_days_from_1970_and_come_back_to_the_same_date)
{
    EXPECT_EQ(Game::day_number(Date{1970, 1, 1}), 0);
    EXPECT_EQ(Game::day_number(Date{1969, 12, 31}), -1);
    EXPECT_EQ(Game::day_number(Date{2000, 3, 1}), 11017);
    EXPECT_EQ(Game::day_number(Date{2027, 1, 2}), 20820);
    // Every day of four centuries, leap days and the turn of each month included.
    for (std::int64_t day = -1000; day < 146097; ++day) {
        const Date date = Game::date_of_day(day);
        ASSERT_EQ(Game::day_number(date), day) << Game::date_text(date);
        ASSERT_EQ(Game::read_date(Game::date_text(date)), date) << Game::date_text(date);
    }
}

TEST(Calendar_test, only_dates_that_exist_read)
{
    EXPECT_EQ(Game::read_date("2028-02-29"), (Date{2028, 2, 29}));
    for (const char* text : {"2027-02-29", "2100-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "27-01-02",
                             "2027-1-2", "2027/01/02", "2027-01-02 ", "", "yyyy-mm-dd"})
        EXPECT_FALSE(Game::read_date(text)) << text;
}

TEST(Calendar_test, the_local_date_turns_at_local_midnight_whatever_the_offset)
{
    const tests::Zone_clock clock;
    struct Case {
        const char* name;
        std::int64_t instant;
        Date date;
    };
    const Case cases[] = {
        {"23:59:59 in winter (UTC+1)", tests::local(2027, 3, 27, 23, 59, 59, 1), Date{2027, 3, 27}},
        {"00:00:00 next", tests::local(2027, 3, 28, 0, 0, 0, 1), Date{2027, 3, 28}},
        {"23:59:59 in summer (UTC+2)", tests::local(2027, 7, 1, 23, 59, 59, 2), Date{2027, 7, 1}},
        {"00:00:00 in summer", tests::local(2027, 7, 2, 0, 0, 0, 2), Date{2027, 7, 2}},
        {"UTC is still the day before", tests::local(2027, 7, 2, 1, 0, 0, 2), Date{2027, 7, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::local_date(clock, c.instant), c.date) << c.name;
}

TEST(Calendar_test, the_next_date_comes_at_local_midnight_on_days_of_23_and_25_hours)
{
    const tests::Zone_clock clock;
    struct Case {
        const char* name;
        std::int64_t instant;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {"an ordinary day, 30 s before midnight", tests::local(2027, 1, 2, 23, 59, 30, 1), 30},
        {"the last second", tests::local(2027, 1, 2, 23, 59, 59, 1), 1},
        {"midnight itself: a whole day", tests::local(2027, 1, 3, 0, 0, 0, 1), 86400},
        {"spring forward: 23 hours", tests::local(2027, 3, 28, 0, 0, 0, 1), 23 * 3600},
        {"after the change", tests::local(2027, 3, 28, 12, 0, 0, 2), 12 * 3600},
        {"fall back: 25 hours", tests::local(2027, 10, 31, 0, 0, 0, 2), 25 * 3600},
        {"the hour that comes twice, the first time", tests::local(2027, 10, 31, 2, 30, 0, 2), 22 * 3600 + 1800},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::seconds_until_next_date(clock, c.instant), c.seconds) << c.name;
}

TEST(Calendar_test, a_change_at_midnight_itself_lands_on_the_first_second_of_the_new_date)
{
    // Midnight is skipped: 23:59:59 is followed by 01:00:00 of the next date.
    const std::int64_t change = Game::day_number(Date{2027, 4, 1}) * 86400;
    const tests::Zone_clock clock(change, 0, 3600);
    const std::int64_t noon = change - 12 * 3600;
    EXPECT_EQ(Game::seconds_until_next_date(clock, noon), 12 * 3600);
    EXPECT_EQ(Game::local_date(clock, change - 1), (Date{2027, 3, 31}));
    EXPECT_EQ(Game::local_date(clock, change), (Date{2027, 4, 1}));
}

}  // namespace
