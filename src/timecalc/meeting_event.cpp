/*
 * Turns one row of a day plan into a meeting and writes it as a line to paste, a text with one
 * line per city, or an iCalendar event. meeting_of_plan_row fills in the local times and offsets
 * once, and the writers then format what it stored. meeting_calendar builds on the others: the
 * line becomes the summary and the per-city text the description. parse_meeting_length stands
 * apart and reads a typed length.
 */
#include "timecalc/meeting_event.h"

#include <algorithm>
#include <cstdio>

#include "timecalc/plan_text.h"
#include "timecalc/time_units.h"
#include "timecalc/typed_time.h"

namespace horavia {
namespace {

std::int64_t day_number(const civil_date& d) {
    return days_from_civil(d.year, d.month, d.day);
}

// The offsets are derived, not looked up: the local date and time counted in minutes as if they
// were UTC, less the real UTC minutes. 16:00 at an instant of 20:00 UTC the same day gives 960 -
// 1200 = -240. The date must be part of the sum, or a city already on the next day would be off by
// 1440.
meeting_clock clock_of(const plan_cell& start, const plan_cell& end, std::int64_t start_utc,
                       std::int64_t end_utc, const std::string& name) {
    meeting_clock c;
    c.name = name;
    c.date = start.date;
    c.minutes = start.minutes;
    c.offset =
        static_cast<std::int32_t>(day_number(start.date) * minutes_per_day + start.minutes - start_utc);
    c.end_date = end.date;
    c.end_minutes = end.minutes;
    c.end_offset = static_cast<std::int32_t>(day_number(end.date) * minutes_per_day + end.minutes - end_utc);
    return c;
}

std::string utc_stamp(std::int64_t utc_minutes, int seconds = 0) {
    // Floor division keeps the minute of the day within 0 to 1439 before 1970 too: -30 is day -1,
    // minute 1410, so 23:30.
    const std::int64_t day = floor_div(utc_minutes, minutes_per_day);
    const civil_date d = civil_date_of_days(day);
    const auto m = static_cast<int>(utc_minutes - day * minutes_per_day);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", d.year, d.month, d.day, m / 60, m % 60,
                  seconds);
    return buf;
}

// FNV-1a: a stable name for the same meeting, not a secret.
std::uint64_t text_hash(std::string_view s) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : s) {
        // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and
        // the hash would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

} // namespace

meeting meeting_of_plan_row(const day_plan& plan, std::size_t row, const std::vector<std::string>& names) {
    const plan_row& r = plan.rows.at(row);
    const bool last = row + 1 >= plan.rows.size();
    // A row ends where the next one starts; the last row has no next, so its end cells are the
    // plan's ends. A row number out of range has already thrown in at() above.
    const std::vector<plan_cell>& end_cells = last ? plan.ends : plan.rows[row + 1].cells;
    meeting m;
    m.start_utc = floor_div(r.utc_seconds, 60);
    m.end_utc = last ? m.start_utc + 60 : floor_div(plan.rows[row + 1].utc_seconds, 60);
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
        const plan_cell& end = i < end_cells.size() ? end_cells[i] : r.cells[i];
        m.clocks.push_back(
            clock_of(r.cells[i], end, m.start_utc, m.end_utc, i < names.size() ? names[i] : std::string()));
    }
    return m;
}

std::string meeting_offset_text(std::int32_t offset_minutes) {
    if (offset_minutes == 0)
        return "UTC";
    // Hours and minutes are split from the absolute value, since the remainder of a negative
    // number is negative: -210 becomes 210, then 3 and 30, for UTC−3:30.
    const std::int32_t a = offset_minutes < 0 ? -offset_minutes : offset_minutes;
    std::string s = offset_minutes < 0 ? "UTC\u2212" : "UTC+";
    s += std::to_string(a / 60);
    if (a % 60 != 0) {
        char buf[4];
        std::snprintf(buf, sizeof buf, ":%02d", a % 60);
        s += buf;
    }
    return s;
}

std::string meeting_line(const meeting& m, bool hrs24, const locale_service& locale) {
    std::string s;
    // Day marks count from the first city's own date, so the first city itself gets none.
    const std::int64_t first_day = m.clocks.empty() ? 0 : day_number(m.clocks.front().date);
    for (std::size_t i = 0; i < m.clocks.size(); ++i) {
        const meeting_clock& c = m.clocks[i];
        if (i > 0)
            s += " = ";
        s += plan_clock_text(c.minutes, hrs24) + " " + c.name + " (" + meeting_offset_text(c.offset) + ")" +
             day_shift_text(static_cast<int>(day_number(c.date) - first_day));
    }
    if (!m.clocks.empty())
        s += ", " + plan_date_text(m.clocks.front().date, locale);
    return s;
}

std::string meeting_description(const meeting& m, bool hrs24, const locale_service& locale) {
    std::string s;
    for (const meeting_clock& c : m.clocks) {
        if (!s.empty())
            s += "\n";
        s += c.name + ": " + plan_date_text(c.date, locale) + " " + plan_clock_text(c.minutes, hrs24) +
             "\u2013";
        if (c.end_date != c.date)
            s += plan_date_text(c.end_date, locale) + " ";
        s += plan_clock_text(c.end_minutes, hrs24) + " (" + meeting_offset_text(c.offset);
        if (c.end_offset != c.offset)
            s += " to " + meeting_offset_text(c.end_offset);
        s += ")";
    }
    return s;
}

std::string ics_escaped(std::string_view text) {
    std::string s;
    for (const char c : text) {
        switch (c) {
        case '\\':
            s += "\\\\";
            break;
        case ';':
            s += "\\;";
            break;
        case ',':
            s += "\\,";
            break;
        case '\n':
            s += "\\n";
            break;
        // Dropped, so that a CR LF pair comes out as one escaped line end.
        case '\r':
            break;
        default:
            s += c;
        }
    }
    return s;
}

// Steps by whole UTF-8 sequences, their length read from the lead byte, and breaks before one that
// would pass the limit. 80 ASCII characters give a piece of 75, then a blank and the remaining 5.
std::string ics_folded(std::string_view line) {
    std::string s;
    std::size_t limit = 75; // octets on this piece of the line, the blank of a continuation included
    std::size_t used = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        len = std::min(len, line.size() - i);
        if (used + len > limit) {
            s += "\r\n ";
            // The blank just written takes one octet, which leaves 74 for text.
            used = 1;
        }
        s.append(line.substr(i, len));
        used += len;
        i += len;
    }
    return s + "\r\n";
}

std::string meeting_calendar(const meeting& m, bool hrs24, const locale_service& locale,
                             std::int64_t stamp_utc_seconds, const std::string& product_id) {
    const std::string summary = meeting_line(m, hrs24, locale);
    std::string who;
    // The line end after each name keeps lists apart that would otherwise join alike, such as
    // "ab", "c" and "a", "bc". Offsets, hour format and stamp stay out of the UID.
    for (const meeting_clock& c : m.clocks)
        who += c.name + "\n";
    char uid[96];
    std::snprintf(uid, sizeof uid, "%s-%016llx@horavia", utc_stamp(m.start_utc).c_str(),
                  static_cast<unsigned long long>(text_hash(who + utc_stamp(m.end_utc))));
    const std::int64_t stamp_minutes = floor_div(stamp_utc_seconds, 60);
    std::string s;
    // Each value is escaped before its line is folded, because the added backslashes count towards
    // the 75 octets.
    for (const std::string& line :
         {std::string("BEGIN:VCALENDAR"), std::string("VERSION:2.0"), "PRODID:" + product_id,
          std::string("CALSCALE:GREGORIAN"), std::string("METHOD:PUBLISH"), std::string("BEGIN:VEVENT"),
          "UID:" + std::string(uid),
          "DTSTAMP:" + utc_stamp(stamp_minutes, static_cast<int>(stamp_utc_seconds - stamp_minutes * 60)),
          "DTSTART:" + utc_stamp(m.start_utc), "DTEND:" + utc_stamp(m.end_utc),
          "SUMMARY:" + ics_escaped(summary),
          "DESCRIPTION:" + ics_escaped(meeting_description(m, hrs24, locale)), std::string("END:VEVENT"),
          std::string("END:VCALENDAR")})
        s += ics_folded(line);
    return s;
}

// A colon decides the form first, then an h, else the text is plain minutes. "1h30m" splits into 1
// and 30, giving 90; nothing after the h counts as 0 minutes. Beside hours, minutes must stay
// below 60, so "1:75" is refused while "75" passes.
std::optional<std::int32_t> parse_meeting_length(const std::string& text) {
    std::optional<int> minutes;
    const std::size_t h = text.find_first_of("hH");
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const std::optional<int> hours = typed_number(std::string_view(text).substr(0, colon), 1, 3);
        const std::optional<int> mins = typed_number(std::string_view(text).substr(colon + 1), 2, 2);
        if (hours && mins && *mins < 60)
            minutes = *hours * 60 + *mins;
    } else if (h != std::string::npos) {
        const std::optional<int> hours = typed_number(std::string_view(text).substr(0, h), 1, 3);
        std::string_view rest = std::string_view(text).substr(h + 1);
        if (!rest.empty() && (rest.back() == 'm' || rest.back() == 'M'))
            rest.remove_suffix(1);
        const std::optional<int> mins = rest.empty() ? std::optional<int>(0) : typed_number(rest, 1, 2);
        if (hours && mins && *mins < 60)
            minutes = *hours * 60 + *mins;
    } else {
        std::string_view s = text;
        if (!s.empty() && (s.back() == 'm' || s.back() == 'M'))
            s.remove_suffix(1);
        minutes = typed_number(s, 1, 5);
    }
    // One range check serves all three forms: "0:00" falls below 1, and a week, 10080 minutes, is
    // the longest length accepted.
    if (!minutes || *minutes < 1 || *minutes > 7 * 24 * 60)
        return std::nullopt;
    return *minutes;
}

} // namespace horavia
