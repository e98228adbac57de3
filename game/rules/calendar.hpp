#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Game {

// A calendar date (proleptic Gregorian).
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    auto operator<=>(const Date&) const = default;
};

// Days since 1970-01-01 (negative before it); consecutive dates differ by exactly one.
std::int64_t day_number(Date date);
Date date_of_day(std::int64_t day);
// "2027-01-02"
std::string date_text(Date date);
// A date in the form date_text writes; nullopt for anything else or a date that does not exist.
std::optional<Date> read_date(const std::string& text);

// Where the time comes from: the instant, and the local zone's offset from UTC in force at an
// instant. The game uses the system's; a test installs its own to cross midnight and changes of
// daylight-saving time.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t now() const = 0;
    // Seconds east of UTC of the local time at that instant (3600 for UTC+1, daylight-saving
    // included).
    virtual int utc_offset(std::int64_t instant) const = 0;
};

// The system's clock and time zone.
class System_clock : public Clock {
public:
    std::int64_t now() const override;
    int utc_offset(std::int64_t instant) const override;
};

// The local calendar date at an instant.
Date local_date(const Clock& clock, std::int64_t instant);
// Seconds from the instant to the next local midnight: a day of a daylight-saving change is 23 or
// 25 hours long. At least 1.
std::int64_t seconds_until_next_date(const Clock& clock, std::int64_t instant);

}  // namespace Game
