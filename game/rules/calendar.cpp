#include "game/rules/calendar.hpp"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <tuple>

namespace Game {

namespace {

constexpr std::int64_t seconds_per_day = 86400;

std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int days_in_month(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

// Howard Hinnant's days_from_civil and civil_from_days: exact integer arithmetic, the same on
// every platform.
std::int64_t day_number(Date date)
{
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = floor_div(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (date.month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date date_of_day(std::int64_t day)
{
    const std::int64_t z = day + 719468;
    const std::int64_t era = floor_div(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return Date{y, m, d};
}

std::string date_text(Date date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<Date> read_date(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    Date date;
    const char* const begin = text.data();
    for (const auto& [field, from, to] : {std::tuple{&date.year, 0, 4}, std::tuple{&date.month, 5, 7},
                                          std::tuple{&date.day, 8, 10}}) {
        const auto [end, error] = std::from_chars(begin + from, begin + to, *field);
        if (error != std::errc{} || end != begin + to)
            return std::nullopt;
    }
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > days_in_month(date.year, date.month))
        return std::nullopt;
    return date;
}

std::int64_t System_clock::now() const { return static_cast<std::int64_t>(std::time(nullptr)); }

int System_clock::utc_offset(std::int64_t instant) const
{
    const std::time_t at = static_cast<std::time_t>(instant);
    const std::tm* const local = std::localtime(&at);
    if (!local)
        return 0;
    // The local wall-clock time read as if it were UTC, less the instant: the offset.
    const std::int64_t wall = day_number(Date{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday}) *
                                  seconds_per_day +
                              local->tm_hour * 3600 + local->tm_min * 60 + local->tm_sec;
    return static_cast<int>(wall - instant);
}

Date local_date(const Clock& clock, std::int64_t instant)
{
    return date_of_day(floor_div(instant + clock.utc_offset(instant), seconds_per_day));
}

std::int64_t seconds_until_next_date(const Clock& clock, std::int64_t instant)
{
    const std::int64_t today = day_number(local_date(clock, instant));
    // Midnight at today's offset, then again at the offset in force by then: a change of
    // daylight-saving time during the night moves it by the change.
    std::int64_t midnight = (today + 1) * seconds_per_day - clock.utc_offset(instant);
    midnight = (today + 1) * seconds_per_day - clock.utc_offset(midnight);
    // A change at midnight itself can land an hour early or late: step to the first second of
    // the next date.
    while (day_number(local_date(clock, midnight - 1)) > today)
        midnight -= 3600;
    while (day_number(local_date(clock, midnight)) <= today)
        midnight += 60;
    return midnight - instant < 1 ? 1 : midnight - instant;
}

}  // namespace Game
