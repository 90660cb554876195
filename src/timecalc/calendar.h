#pragma once
// Calendar arithmetic: weekdays, month lengths, the last Sunday of a month and
// stepping a day of the year forwards or backwards.

#include <cstdint>

namespace horavia {

// Weekday of a date in the proleptic Gregorian calendar: 1 (Sunday) .. 7
// (Saturday). A month outside 1..12 carries into the year, a day outside the
// month into the next or previous months, so every input has an answer.
int weekday_of(int year, int month, int day);

// 0 for a month outside 1..12 or a year above 9999; every fourth year is a leap year.
std::uint16_t days_in_month(std::uint16_t month, std::uint16_t year);

// Day of the month of the last Sunday of a 31-day month (3 or 10) in `year`.
std::uint16_t last_sunday(std::uint16_t month, int year);

// A day of the year without its year.
struct month_day {
    std::uint16_t month = 1; // 1..12
    std::uint16_t day = 1;   // 1..days_in_month(month, year)
    friend bool operator==(const month_day&, const month_day&) = default;
};

// The day before and the day after `d`, with the month lengths of `year`. The
// year does not change: 1 January steps back to 31 December and 31 December
// forwards to 1 January.
month_day previous_day(month_day d, std::uint16_t year);
month_day next_day(month_day d, std::uint16_t year);

} // namespace horavia
