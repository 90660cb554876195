#pragma once
// A meeting at one instant in several cities: the line that names each
// city's time and offset, so that a pasted line is never ambiguous, and the
// iCalendar (RFC 5545) event a calendar program reads.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "timecalc/calendar.h"
#include "timecalc/planner.h"

namespace horavia {

// One city's clock at the meeting's start and end.
struct meeting_clock {
    std::string name; // UTF-8
    civil_date date;  // local date at the start
    std::int32_t minutes = 0;
    std::int32_t offset = 0; // minutes east of UTC at the start
    civil_date end_date;
    std::int32_t end_minutes = 0;
    std::int32_t end_offset = 0;
    friend bool operator==(const meeting_clock&, const meeting_clock&) = default;
};

struct meeting {
    std::int64_t start_utc = 0; // minutes since 1970-01-01 00:00 UTC
    std::int64_t end_utc = 0;
    std::vector<meeting_clock> clocks; // the first city's first
};

// Row `row` of a plan, up to the next row (the day's end after the last).
meeting meeting_of_plan_row(const day_plan& plan, std::size_t row, const std::vector<std::string>& names);

// "UTC+2", "UTC−4" (a minus sign, U+2212), "UTC+5:30", "UTC" for none: minutes east of UTC.
std::string meeting_offset_text(std::int32_t offset_minutes);

// "16:00 New York (UTC−4) = 22:00 Berlin (UTC+2), Wed 10 Mar 2027": every
// city's time at the start, a day apart marked " (+1)", dated at the first city.
std::string meeting_line(const meeting& m, bool hrs24, const locale_service& locale);

// Each city's local time on a line of its own:
// "New York: Wed 10 Mar 2027 16:00–17:00 (UTC−4)".
std::string meeting_description(const meeting& m, bool hrs24, const locale_service& locale);

// An iCalendar text value: backslash, semicolon, comma and line ends escaped.
std::string ics_escaped(std::string_view text);

// One content line folded at 75 octets (never inside a UTF-8 sequence), each
// piece ending in CR LF, the continuations starting with a blank.
std::string ics_folded(std::string_view line);

// A whole calendar holding the one event: VERSION, PRODID, UID, DTSTAMP
// (stamp_utc_seconds), DTSTART and DTEND in UTC with "Z", SUMMARY (the
// meeting line) and DESCRIPTION (each city's time). The UID follows from the
// start, end and cities, so that saving the same meeting again updates it.
std::string meeting_calendar(const meeting& m, bool hrs24, const locale_service& locale,
                             std::int64_t stamp_utc_seconds, const std::string& product_id);

// A meeting's length as typed: "90" or "90m" (minutes), "1h", "1h30m",
// "1:30". Minutes, 1 up to a week; none for anything else.
std::optional<std::int32_t> parse_meeting_length(const std::string& text);

} // namespace horavia
