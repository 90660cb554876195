#pragma once
// A phrase's moment at a city of the tables, under the clocks' rules: an
// instant ("in 2 hours", an ISO time with an offset) found as a wall-clock
// time there, and what a person should hear when a wall-clock time falls in
// a change of the clocks.

#include <cstdint>
#include <optional>
#include <string>

#include "data/app_state.h"
#include "timecalc/calendar.h"
#include "timecalc/shown_moment.h"

namespace horavia {

// The instant (minutes since 1970-01-01 00:00 UTC) at which the clock of city
// `city` shows t on `date`, as the clocks read it (moment_shown).
std::int64_t city_utc_minutes(const tables& data, const exact_zone_table* exact, std::int32_t city,
                              civil_date date, std::int32_t t);

struct wall_clock {
    civil_date date;
    std::int32_t minutes = 0;
    friend bool operator==(const wall_clock&, const wall_clock&) = default;
};

// The wall-clock time at city `city` at instant utc_minutes. In the hour a
// change repeats, the earlier reading.
wall_clock city_wall_clock(const tables& data, const exact_zone_table* exact, std::int32_t city,
                           std::int64_t utc_minutes);

// Where t on `date` falls in a change of the clocks at the city (only the
// database's zones have one within a day): both readings, and the one taken.
struct wall_change {
    bool skipped = false;           // the clocks skipped it going forwards; else they showed it twice
    std::int32_t offset_before = 0; // seconds east of UTC before the change
    std::int32_t offset_after = 0;  // after it
    std::int64_t taken_utc = 0;     // minutes since 1970: the reading the clocks take (the offset before)
    std::int64_t other_utc = 0;     // the other reading (the offset after)
};

std::optional<wall_change> city_wall_change(const tables& data, const exact_zone_table* exact,
                                            std::int32_t city, civil_date date, std::int32_t t);

// The line for standard error, without "horavia: " and the newline:
//   "02:30 does not exist at New York on Sun 14 Mar 2027 (the clocks go forward from UTC-5 to UTC-4):
//    taken as 03:30 UTC-4 (07:30 UTC); the other reading is 01:30 UTC-5 (06:30 UTC)"
//   "01:30 comes twice at New York on Sun 7 Nov 2027 (the clocks go back from UTC-4 to UTC-5):
//    taken as 01:30 UTC-4 (05:30 UTC), the first; the other reading is 01:30 UTC-5 (06:30 UTC)"
std::string wall_change_text(const wall_change& change, std::int32_t t, const std::string& city_name,
                             const std::string& date_text, bool hrs24);

} // namespace horavia
