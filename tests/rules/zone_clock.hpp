#pragma once

#include "game/rules/calendar.hpp"

#include <cstdint>

namespace tests {

// The instant of a local wall-clock time at a whole-hour offset from UTC.
inline std::int64_t local(int year, int month, int day, int hour, int minute, int second, int offset_hours)
{
    return Game::day_number(Game::Date{year, month, day}) * 86400 + hour * 3600 + minute * 60 + second -
           offset_hours * 3600;
}

// A clock set by the test in a zone of its own. By default central European: UTC+1, and UTC+2
// from 2027-03-28 01:00 UTC to 2027-10-31 01:00 UTC; or one change of offset at an instant.
class Zone_clock : public Game::Clock {
public:
    Zone_clock() = default;
    Zone_clock(std::int64_t change, int before, int after) : one_change(true), at(change), early(before), late(after)
    {
    }

    std::int64_t now() const override { return instant; }
    int utc_offset(std::int64_t when) const override
    {
        if (one_change)
            return when < at ? early : late;
        const std::int64_t summer_from = local(2027, 3, 28, 1, 0, 0, 0);
        const std::int64_t summer_until = local(2027, 10, 31, 1, 0, 0, 0);
        return when >= summer_from && when < summer_until ? 7200 : 3600;
    }

    std::int64_t instant = 0;

private:
    bool one_change = false;
    std::int64_t at = 0;
    int early = 0;
    int late = 0;
};

}  // namespace tests
