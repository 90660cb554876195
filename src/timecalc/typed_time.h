#pragma once
// A time of day and a date as a person types them on a command line.

#include <cstdint>
#include <optional>
#include <string>

#include "timecalc/calendar.h"

namespace horavia {

// "H:MM" or "HH:MM" from 0:00 to 23:59, or from 1:00 to 12:59 followed by
// "am" or "pm" (either case, blanks before it allowed): minutes after
// midnight. 12:xx am is just after midnight, 12:xx pm just after noon, as the
// clocks read them. None for anything else.
std::optional<std::int32_t> parse_clock_time(const std::string& text);

// "DAY-MONTH" (25-10, 5-3, 05-03) as that day of `year`. None for anything
// else: a day `year` lacks (31-02, 29-02 of a common year), a year outside
// 1..9999, other separators or a year in the text.
std::optional<civil_date> parse_day_month(const std::string& text, int year);

} // namespace horavia
