#pragma once
// The moment the two clocks show: the one computation behind the clocks, the
// weekday and daylight-saving labels, the map's day and night, the planner's
// day and the command line's answer, so that none of them can tell another
// instant than the rest.
//
// The input clock shows t on `date` at its city: the Here clock at the home
// city, the There clock at the other city. Under the exact rule the database
// reads t as a wall-clock time at the input clock's city and the other city's
// bias is the one in force at that same instant (timecalc/exact_dst.h). Under
// the fixed rule t is read, as it always has been, as a time at the home city
// on `date`, the other city deciding its daylight saving on its own date found
// with the standard offsets alone; the window is that of the date's own year.

#include <cstdint>

#include "data/app_state.h"
#include "platform/services.h"
#include "timecalc/calendar.h"
#include "timecalc/daylight.h"

namespace horavia {

// What the clocks are set to.
struct moment_request {
    std::int32_t home_city = 0;  // the Here clock's city
    std::int32_t other_city = 0; // the There clock's city
    civil_date date; // the set date at the home city, with its year (29 February of a common year is 1 March)
    std::int32_t t = 0;                      // the set time on the input clock, minutes after midnight
    bool here_active = true;                 // t is the Here clock's; false: the There clock's
    const exact_zone_table* exact = nullptr; // the exact rule's zones; null: the fixed rule everywhere
};

struct shown_moment {
    bias_result here{};             // the home city's bias (UTC = local + bias) and daylight saving
    bias_result there{};            // the other city's
    std::int32_t diff = 0;          // minutes: There time = Here time + diff
    std::int32_t here_minutes = 0;  // the Here clock, 0..1439
    std::int32_t there_minutes = 0; // the There clock, 0..1439
    std::int32_t day_shift = 0;     // the There clock's day less the Here clock's: -2 .. +2
    civil_date here_date;           // the Here clock's day
    civil_date there_date;          // the There clock's day
    std::int64_t utc_minutes = 0;   // the instant, whole minutes since 1970-01-01 00:00 UTC
    friend bool operator==(const shown_moment&, const shown_moment&) = default;
};

// The moment for cities of `data`; the exact rule is asked once, for both
// cities. Never throws: a date is taken as given (see moment_request::date).
shown_moment moment_shown(const tables& data, const moment_request& request);

// The moment the window's clocks are set to: the home and the current city,
// clocks.display_date in `year`, the active clock's time t, and the rule
// settings.exact_dst chooses. Throws date_error("Invalid date") for a
// display_date that names no day of the year 2000.
shown_moment clocks_moment(const app_state& state, int year, std::int32_t t);

// One pass of the window's clocks: the clocks' moment (clocks_moment in
// clocks.display_year, or in the clock's year before the date controls were
// first read), written into the state for the labels: time_diff, both
// daylight-saving labels and, while the Here clock is active, both weekday
// labels. Returns the moment. Throws date_error as clocks_moment does, with
// nothing changed by then.
shown_moment calc_time_diff(app_state& state, const services& sv, std::int32_t t);

// The input clock's other clock: the There clock's minutes when the Here
// clock is the input, else the Here clock's.
inline std::int32_t other_clock_minutes(const shown_moment& m, bool here_active) {
    return here_active ? m.there_minutes : m.here_minutes;
}

} // namespace horavia
