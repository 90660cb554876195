#pragma once
// The pieces of a moment shown on two clocks (timecalc/shown_moment.h): the
// date at the other zone, day shifts, the weekday labels and the other
// clock's value.

#include <cstdint>
#include <string>

#include "data/app_state.h"
#include "platform/services.h"
#include "timecalc/calendar.h"
#include "timecalc/daylight.h"

namespace horavia {

// ---- over values ---------------------------------------------------------------

// The date at zone `to` when the clock at zone `from` shows t (minutes after
// midnight) on from_date, from the standard offsets alone: from_date, the day
// before or the day after, the year moving at its ends. The day is stepped
// with the month lengths of a leap year, as the date controls allow
// 29 February in any year.
civil_date other_zone_date(const zone_rec& from, const zone_rec& to, civil_date from_date, std::int32_t t);

// The whole days a time of day (minutes) lies before or after its day: -1
// for -1440 .. -1, +2 for 2880 .. 4319. Two zones can be 26 hours apart.
std::int32_t days_shifted(std::int64_t minutes);

// "Yesterday", "Today" or "Tomorrow" for a day shift below, at or above 0.
const char* day_word(std::int32_t day_shift);

// The date `days` days after `d` (before it when negative), in the calendar.
civil_date date_plus_days(civil_date d, std::int64_t days);

// The word of a weekday label for the day `there`, day_shift days from the
// labelled clock's own: "Yesterday", "Today" or "Tomorrow" one day apart at
// most, else the day itself, as "3 Jan" (the locale's short month name).
std::string day_word_on(std::int32_t day_shift, civil_date there, const locale_service& locale);

// A weekday label as the clocks show it: "Tomorrow  (Monday)", two blanks.
std::string day_label(std::int32_t day_shift, const std::string& weekday_name);

// ---- the window's home and current cities -------------------------------------

// Writes both weekday labels, unless the There clock is active: the Here
// label names the weekday of home_date, the There label the day day_offset
// days from it (-2 .. +2) and its weekday.
void set_day_labels(app_state& state, const services& sv, civil_date home_date, int day_offset);

struct clock_value {
    std::uint16_t hours = 0;
    std::uint16_t minutes = 0;
    bool am = true;
    friend bool operator==(const clock_value&, const clock_value&) = default;
};

// The other clock's value: t shifted by diff (by -diff when the There clock is
// active), reduced into one day, in the 12- or 24-hour presentation.
clock_value shift_time(std::int32_t t, std::int32_t diff, bool here_active, bool hrs24_mode);

} // namespace horavia
