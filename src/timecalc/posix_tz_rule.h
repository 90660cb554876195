#pragma once
// The rule a zoneinfo file keeps at its end, in the TZ notation of POSIX with
// the extensions of RFC 8536 version 3: "std offset [dst [offset]
// [,start[/time],end[/time]]]", for example "GMT0BST,M3.5.0/1,M10.5.0" or
// "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0". It says how the zone's clocks move
// every year after the last change the file writes out.
//
// Offsets here are seconds east of UTC (local = UTC + offset), the sign of
// tz_offset, not the notation's own (which counts west: "EST5" is UTC-5).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "timecalc/tz_source.h"

namespace horavia {

// The day of a change in a year, as the notation writes it.
struct posix_tz_day {
    enum class form : std::uint8_t {
        julian,     // "Jn": day n of 1..365, 29 February never counted
        zero_based, // "n": day n of 0..365, 29 February counted in leap years
        month_week, // "Mm.w.d": weekday d (0 Sunday) of week w (5 the last) of month m
    };
    form how = form::month_week;
    std::int32_t day = 0; // julian, zero_based
    std::int32_t month = 1, week = 1, weekday = 0;
    std::int32_t time = 2 * 3600; // seconds after local midnight, -167 h .. 167 h
    friend bool operator==(const posix_tz_day&, const posix_tz_day&) = default;
};

struct posix_tz_rule {
    std::string std_name;
    std::int32_t std_offset = 0; // seconds east of UTC
    bool has_dst = false;
    std::string dst_name;
    std::int32_t dst_offset = 0; // seconds east of UTC; one hour past std_offset unless written
    posix_tz_day start;          // on to summer time, at a time on the standard clock
    posix_tz_day end;            // back to standard time, at a time on the summer clock
    friend bool operator==(const posix_tz_rule&, const posix_tz_rule&) = default;
};

// std::nullopt for anything that is not such a rule (an empty text included).
// A summer-time name without a rule takes the one POSIX systems assume,
// "M3.2.0,M11.1.0".
std::optional<posix_tz_rule> parse_posix_tz_rule(std::string_view text);

// The offset the rule gives at an instant (seconds since 1970-01-01 00:00 UTC).
// Any instant has an answer: the rule repeats every 400 years.
tz_offset posix_offset_at(const posix_tz_rule& rule, std::int64_t utc_seconds);

// The instants in [from, to] at which the rule moves the clocks, in order.
// Empty for a rule without summer time.
std::vector<std::int64_t> posix_changes_between(const posix_tz_rule& rule, std::int64_t from,
                                                std::int64_t to);

} // namespace horavia
