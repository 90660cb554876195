#pragma once
// The meeting planner: every hour of one day at a first city beside the same
// instants at other cities, each hour marked working, waking or night there,
// and the hours in which every city is working.
//
// Rules are the clocks' own. Under the fixed rule a city keeps daylight saving
// from the last Sunday of March up to the last Sunday of October of the year
// of its own date (southern zones outside that window); its date is found
// from the standard offsets alone, as the window's clocks find it, and the
// first city keeps one bias for its whole day, so the day has 24 hours. Under
// the exact rule a zone with a database id takes the offset in force at each
// instant, so the first city's day runs from its real local midnight to the
// next one: 23 hours on the day its clocks go forwards, 25 on the day they go
// back; zones without an id keep the fixed rule.
//
// Everything is computed from the values passed in: no clock, no settings.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/app_state.h"
#include "data/tables.h"
#include "timecalc/calendar.h"
#include "timecalc/tz_source.h"

namespace horavia {

// is_real_date, the one check of a date with its year, is calendar.h's.

// Hours of a local day as minutes after midnight, from start up to (not
// including) end: 0 <= start < end <= 1440.
struct day_span {
    std::int32_t start = 0;
    std::int32_t end = 0;
    friend bool operator==(const day_span&, const day_span&) = default;
};

inline constexpr day_span default_working_hours{8 * 60, 18 * 60}; // on Monday to Friday
inline constexpr day_span waking_hours{7 * 60, 22 * 60};          // every day

// One city's zone as the planner needs it.
struct plan_zone {
    std::int32_t offset = 0;         // tenths of an hour, sign of a bias (zone_rec::offset)
    std::uint8_t dst_rule = 2;       // zone_rec::dst_rule: 0 northern, 1 southern, other none
    std::int32_t tz_id = no_tz_zone; // the zone in plan_request::source; no_tz_zone: fixed rule
};

// The zone of a city in the tables, with its database id when exact daylight
// saving is on and the city (its own zone) or its zone row has one
// (city_tz_id), else without.
plan_zone plan_zone_of_city(const app_state& state, std::int32_t city_ind);

struct plan_request {
    civil_date date;              // the day planned, at zones[0]
    std::vector<plan_zone> zones; // zones[0] is the city whose day it is; at least one
    // Asked only for zones with a tz_id; null makes every zone keep the fixed rule.
    const tz_source* source = nullptr;
    day_span working = default_working_hours;
};

// The request for cities of the tables, city_inds[0] first, under the rule
// the settings choose. It points into state.exact_zones: keep the state.
plan_request city_plan_request(const app_state& state, const std::vector<std::int32_t>& city_inds,
                               civil_date date, day_span working = default_working_hours);

// Ordered so that a lower kind is less free: an hour is as free as its least free minute.
enum class hour_kind : std::uint8_t { night, waking, working };

// What one minute of a local day is: working inside `working` on Monday to
// Friday, else waking inside waking_hours, else night. (A planner hour is
// as free as its least free minute.)
hour_kind minute_kind(const civil_date& date, std::int32_t minutes, const day_span& working);

struct plan_cell {
    civil_date date;          // the local date there
    std::int32_t minutes = 0; // local time there at the start of the hour, 0..1439
    int day_shift = 0;        // local date less the planned date, in days (-1, +1; +-2 across the date line)
    bool dst = false;         // daylight saving is in force there
    // Working when the whole hour lies in the working hours on Monday to
    // Friday there, else waking when it lies in the waking hours, else night;
    // so 17:30 in Delhi is not a working hour when work ends at 18:00.
    hour_kind kind = hour_kind::night;
};

struct plan_row {
    std::int64_t utc_seconds = 0; // the hour's start, seconds since 1970-01-01 00:00 UTC
    std::vector<plan_cell> cells; // one per zone, in the request's order
};

// Rows first_row up to (not including) end_row.
struct row_span {
    std::size_t first_row = 0;
    std::size_t end_row = 0;
    friend bool operator==(const row_span&, const row_span&) = default;
};

struct day_plan {
    std::vector<plan_row> rows;    // every hour of the planned day, in order
    std::vector<plan_cell> ends;   // each zone at the end of the day (the first city's next midnight)
    std::vector<row_span> overlap; // each run of rows in which every city is working, in order
    // With no overlap: the row with the fewest cities at night, then the most
    // working; the earliest of equals. None when there is an overlap.
    std::optional<std::size_t> best_row;
};

// Plans the day. Throws date_error("Invalid date") for a date that does not
// exist, and app_error for no zones or working hours outside 0 <= start < end <= 1440.
day_plan plan_day(const plan_request& request);

// The cells at the end of a span: those of the row after it, or the day's ends.
const std::vector<plan_cell>& cells_after(const day_plan& plan, const row_span& span);

// The row holding the first city's local time `minutes` on the planned day:
// the earlier of a repeated hour, the hour after the gap for a skipped time;
// none outside 0..1439.
std::optional<std::size_t> plan_row_at(const day_plan& plan, std::int32_t minutes);

} // namespace horavia
