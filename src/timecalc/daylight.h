#pragma once
// The daylight-saving window and the zone bias of a zone.
//
// One window a year, from the last Sunday of March up to (not including) the
// last Sunday of October: northern zones (rule 0) keep daylight saving inside
// it, southern zones (rule 1) outside it. A date with its year takes the
// window of that year; the program also keeps the one of the year it started in.

#include <cstdint>

#include "data/app_state.h"
#include "platform/services.h"
#include "timecalc/calendar.h"

namespace horavia {

// The fixed rule's window, as month * 100 + day.
struct dst_window {
    std::uint16_t start = 0; // last Sunday of March: the first day inside
    std::uint16_t end = 0;   // last Sunday of October: the first day outside
    friend bool operator==(const dst_window&, const dst_window&) = default;
};

// The window of `year` (1..9999).
dst_window dst_window_of_year(int year);

// Sets state.clocks.dst_start and state.clocks.dst_end for the year of the clock's date.
void set_dst_window(app_state& state, const clock_service& clock);

// Whether a zone with this rule keeps daylight saving on `date` (month * 100 + day).
bool dst_applies(std::uint8_t dst_rule, std::int32_t date, std::uint16_t dst_start, std::uint16_t dst_end);

struct bias_result {
    std::int32_t bias; // minutes: UTC = local time + bias
    bool dst;          // daylight saving applies
    // Where the offset has seconds (the local mean time of old zones, La Paz's
    // -4:32:36 until 1931): the seconds of the bias past its whole minutes,
    // -59..59, with its sign, so UTC = local time + bias minutes + extra_seconds.
    std::int32_t extra_seconds = 0;
};

// The whole bias in seconds.
inline std::int64_t bias_seconds(const bias_result& b) {
    return std::int64_t{b.bias} * 60 + b.extra_seconds;
}

// The bias of a zone on `date` under the fixed rule with `window`. The window
// decides by month and day alone; the caller chooses the window of the year
// it wants (the clocks take the one of their date's year).
bias_result zone_bias(const zone_rec& zone, civil_date date, dst_window window);

// The fixed rule with the window of the date's own year: what a date with
// its year gets, wherever it comes from.
bias_result fixed_rule_bias(const zone_rec& zone, civil_date date);

// How daylight saving is decided for a conversion: the fixed window, and the
// zones whose bias the time-zone database gives instead (timecalc/exact_dst.h).
struct dst_rules {
    dst_window window;
    const exact_zone_table* exact = nullptr; // null: the fixed rule for every zone
};

} // namespace horavia
