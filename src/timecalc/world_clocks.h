#pragma once
// The rows of the World Clocks: each pinned clock at one instant, the moment
// the Here clock shows, beside the home city.
//
// Everything is computed from the values passed in. The home city's row
// takes the offset the Here clock keeps (whatever rule the settings choose),
// so that it always agrees with the clock; a pinned clock takes the offset
// its own IANA zone keeps at that instant.

#include <cstdint>
#include <string>
#include <vector>

#include "data/pinned_clock.h"
#include "platform/services.h"
#include "timecalc/calendar.h"
#include "timecalc/planner.h"
#include "timecalc/shown_moment.h"
#include "timecalc/tz_source.h"

namespace horavia {

// The home city at the moment shown.
struct home_clock {
    std::string city;            // UTF-8
    std::string country;         // UTF-8
    std::int32_t utc_offset = 0; // seconds east of UTC, as the Here clock keeps it
    bool dst = false;            // the Here clock's daylight-saving mark
    std::string tz_name;         // its IANA zone where one is known, for the abbreviation; "" for none
};

// The home city's clock as the moment shows it: its names, the Here clock's
// offset and mark, and its zone (its own, else its zone row's name in
// `zone_names`, which may be empty when the city has a zone of its own).
home_clock home_clock_of(const tables& data, std::int32_t city_ind, const shown_moment& moment,
                         const std::vector<std::string>& zone_names);

struct clock_row {
    std::string label; // what the row is called (UTF-8)
    std::string city;  // the city and country: shown where they differ from the label
    std::string country;
    std::string tz_name;         // the pinned clock's zone; the home city's where known
    bool home = false;           // the home city's row, always the first
    bool zone_known = true;      // false: the zone is not in the database; nothing below is meaningful
    civil_date date;             // the local date there
    std::int32_t minutes = 0;    // local time there, minutes after midnight (0..1439)
    int day_shift = 0;           // days from the home city's date (-1, 0, +1; +-2 across the date line)
    std::int32_t utc_offset = 0; // seconds east of UTC in effect
    std::string abbreviation;    // "CET", "EDT"; "" where the zone has only a number ("+03")
    bool dst = false;
    hour_kind band = hour_kind::night;
    friend bool operator==(const clock_row&, const clock_row&) = default;
};

// The home row, then one row per pinned clock in their order, at the instant
// utc_seconds. `source` may be null: every pinned clock is then unknown.
// Bands use `working` on Monday to Friday and the waking hours every day, as
// the planner does, for the minute shown.
std::vector<clock_row> world_clock_rows(std::int64_t utc_seconds, const home_clock& home,
                                        const std::vector<pinned_clock>& clocks, const tz_source* source,
                                        day_span working = default_working_hours);

// An abbreviation worth showing: letters only ("CET", "AEST"), not the
// numbers the database gives zones without one ("+03", "-0330").
bool is_real_abbreviation(const std::string& abbreviation);

// "UTC+1", "UTC-3:30", "UTC+5:45", "UTC" for no offset.
std::string utc_offset_text(std::int32_t seconds);

// The time as the clocks show it: "09:05" (24-hour) or "9:05 am".
std::string row_time_text(std::int32_t minutes, bool hrs24);

// The day relative to home: "Yesterday", "Today", "Tomorrow", else the date ("3 Jan").
std::string row_day_text(const clock_row& row, const locale_service& locale);

// "Working hours", "Waking hours" or "Night".
const char* band_text(hour_kind band);

// The row as one line for a screen reader and the tray:
// "Mum, Berlin, 14:05, Today, UTC+1, CET" (the city where it is not the
// label; the abbreviation where there is one; "summer time" when it is).
// A clock whose zone is unknown reads "Mum, Berlin, zone Europe/Nowhere unknown".
std::string row_line(const clock_row& row, bool hrs24, const locale_service& locale);

} // namespace horavia
