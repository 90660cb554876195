#pragma once
// Calendar arithmetic: day numbers, weekdays, month lengths, the last Sunday
// of a month and stepping a day of the year forwards or backwards.

#include <cstdint>
#include <optional>

namespace horavia {

struct local_time;

// A date of the proleptic Gregorian calendar.
struct civil_date {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    friend bool operator==(const civil_date&, const civil_date&) = default;
};

// month * 100 + day, the count the date controls and the daylight-saving
// window keep (25 October is 1025); the year is dropped.
std::int32_t date_number(civil_date d);

// The day `date` (month * 100 + day) in `year`. The date controls hold no
// year and allow 29 February in any: a date passes when the leap year 2000
// has it. Throws date_error("Invalid date") for one it lacks (230, 1301, 0).
civil_date checked_date(int year, std::int32_t date);

// Division rounding towards minus infinity; b must not be 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b);

// A day of the year without its year.
struct month_day {
    std::uint16_t month = 1; // 1..12
    std::uint16_t day = 1;   // 1..month_length(year, month)
    friend bool operator==(const month_day&, const month_day&) = default;
};

// Days from 1 January 1970 to a date of the proleptic Gregorian calendar,
// negative before it. A month outside 1..12 carries into the year, a day
// outside the month into the next or previous months.
std::int64_t days_from_civil(std::int64_t year, std::int64_t month, std::int64_t day);

// The date `days` after 1 January 1970 (before it when negative).
civil_date civil_date_of_days(std::int64_t days);

// The instant a clock reading names, in seconds since 1 January 1970, 00:00
// UTC; a reading without its UTC offset counts as UTC.
std::int64_t utc_seconds_of(const local_time& t);

// Weekday of a date in the proleptic Gregorian calendar: 1 (Sunday) .. 7
// (Saturday). Months and days carry as in days_from_civil, so every input has
// an answer.
int weekday_of(int year, int month, int day);

// The calendar's own leap years, the century rule included (2000 is one,
// 2100 is not), and the month lengths that follow from them.
bool is_leap_year(int year);
int month_length(int year, int month); // 0 for a month outside 1..12

// Whether the date exists in the proleptic Gregorian calendar (century rule
// included), with years 1..9999.
bool is_real_date(const civil_date& d);

// The next `month` and `day` on or after `today`, today included: on
// 24 December 2026, 10 March is 10 March 2027 and 24 December is that day.
// 29 February is that of the next leap year. None for a day no year has
// (31 April, 0 May) or past the year 9999.
std::optional<civil_date> next_occurrence(civil_date today, int month, int day);

// The year whose `month` the date controls stand for: today's year from
// today's month on, the next year before it. Its length limits the day.
int year_of_month(civil_date today, int month);

// Day of the month of the last Sunday of a 31-day month (3 or 10) in `year`.
std::uint16_t last_sunday(std::uint16_t month, int year);

// The day before and the day after `d`, with the month lengths of `year`. The
// year does not change: 1 January steps back to 31 December and 31 December
// forwards to 1 January.
month_day previous_day(month_day d, std::uint16_t year);
month_day next_day(month_day d, std::uint16_t year);

} // namespace horavia
