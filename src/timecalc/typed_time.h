#pragma once
// A time of day and a date as a person types them on a command line.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "timecalc/calendar.h"

namespace horavia {

// The pieces every typed time and date is read from. `typed_number`: a number of
// min_digits to max_digits decimal digits that is the whole of `s` (no sign,
// no blanks), or none. `typed_parts`: `s` cut at each `sep`, empty pieces kept, so
// there is always one piece more than there are separators.
std::optional<int> typed_number(std::string_view s, std::size_t min_digits, std::size_t max_digits);
std::vector<std::string_view> typed_parts(std::string_view s, char sep);

// "H:MM" or "HH:MM" from 0:00 to 23:59, or from 1:00 to 12:59 followed by
// "am" or "pm" (either case, blanks before it allowed): minutes after
// midnight. 12:xx am is just after midnight, 12:xx pm just after noon, as the
// clocks read them. None for anything else.
std::optional<std::int32_t> parse_clock_time(const std::string& text);

// A time as a person types it on a command line: what parse_clock_time
// takes, and a bare hour, "9" or "21" (0 to 23), "9am" or "9 pm" (1 to 12
// with am or pm). Minutes after midnight; none for anything else.
std::optional<std::int32_t> parse_typed_time(const std::string& text);

// Whether the text is "now", in any case, blanks around it allowed.
bool is_now_word(const std::string& text);

// A date as a person types it, with or without its year: "10-3" (DAY-MONTH),
// "10-3-2027" (DAY-MONTH-YEAR) or "2027-03-10" (YEAR-MONTH-DAY). Days and
// months of one or two digits, years of four. Read once, before it is known
// which day it is today where it counts (typed_date_on).
struct typed_date {
    int year = 0; // 0: no year typed, the day and month come next
    int month = 1;
    int day = 1;
    friend bool operator==(const typed_date&, const typed_date&) = default;
};

// None for anything else or a day the calendar lacks: 29-02-2027, 31-4 (a
// DAY-MONTH passes when some year has it, so 29-02 does).
std::optional<typed_date> parse_typed_date(const std::string& text);

// The day a typed date means on `today`: with a year, that date as given, past
// years included; without, the next occurrence on or after today, today
// included. None only where no year up to 9999 has it.
std::optional<civil_date> typed_date_on(const typed_date& date, civil_date today);

} // namespace horavia
