/*
 * Reads a TZ rule text into a posix_tz_rule and answers from it which offset holds at an instant
 * and when the clocks change. A scanner moves through the text once, left to right, and a piece
 * that does not fit makes the whole parse fail. Both queries bring their instants near 1970 by
 * whole 400-year cycles, build the two changes of each nearby year in UTC, and compare them with
 * the instant or range asked for. Nothing is kept between calls.
 */
#include "timecalc/posix_tz_rule.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "timecalc/calendar.h"
#include "timecalc/time_units.h"

namespace horavia {

namespace {

// The Gregorian calendar repeats every 400 years, weekdays included.
constexpr std::int64_t days_per_400_years = 146097;
constexpr std::int64_t seconds_per_400_years = days_per_400_years * seconds_per_day;
constexpr std::int32_t longest_offset_hours = 24;
// One hour short of a week, so a change may fall days away from the day its rule names, even in a
// neighbouring year.
constexpr std::int32_t longest_time_hours = 167;

// A cursor over borrowed text, which must outlive it. A method that fails leaves pos_ where it
// stopped, so the caller has to give up rather than try another reading.
class scanner {
public:
    explicit scanner(std::string_view text) : text_(text) {}
    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    bool take(char c) {
        // peek() gives '\0' at the end too, so without at_end() a take('\0') there would step past
        // the text.
        if (peek() != c || at_end())
            return false;
        ++pos_;
        return true;
    }

    // A zone name: three or more letters, or "<...>" holding three or more
    // letters, digits, '+' and '-'.
    std::optional<std::string> name() {
        std::string out;
        if (take('<')) {
            while (!at_end() && peek() != '>') {
                const char c = peek();
                if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-')
                    return std::nullopt;
                out += c;
                ++pos_;
            }
            if (!take('>'))
                return std::nullopt;
        } else {
            while (is_alpha(peek())) {
                out += peek();
                ++pos_;
            }
        }
        if (out.size() < 3)
            return std::nullopt;
        return out;
    }

    // [+-]hh[:mm[:ss]] in seconds, hours up to max_hours.
    std::optional<std::int32_t> signed_hms(std::int32_t max_hours) {
        std::int32_t sign = 1;
        if (take('-'))
            sign = -1;
        else
            take('+');
        const std::optional<std::int32_t> hours = number(3, max_hours);
        if (!hours)
            return std::nullopt;
        std::int32_t seconds = *hours * 3600;
        if (take(':')) {
            const std::optional<std::int32_t> minutes = number(2, 59);
            if (!minutes)
                return std::nullopt;
            seconds += *minutes * 60;
            if (take(':')) {
                const std::optional<std::int32_t> secs = number(2, 59);
                if (!secs)
                    return std::nullopt;
                seconds += *secs;
            }
        }
        // The sign covers the whole value: "-1:30" is -5400 seconds.
        return sign * seconds;
    }

    // One to max_digits decimal digits, at most max_value.
    std::optional<std::int32_t> number(std::size_t max_digits, std::int32_t max_value) {
        std::int32_t value = 0;
        std::size_t digits = 0;
        while (is_digit(peek()) && digits < max_digits) {
            value = value * 10 + (peek() - '0');
            ++pos_;
            ++digits;
        }
        // A digit left over fails instead of starting the next field: "M123" is not month 12
        // followed by a 3. Callers ask for three digits at most, so value cannot overflow.
        if (digits == 0 || is_digit(peek()) || value > max_value)
            return std::nullopt;
        return value;
    }

    // One change date with its optional time. "M3.5.0/1" gives month 3, week 5, weekday 0 and time
    // 3600; without the "/" the time keeps its default of 7200.
    std::optional<posix_tz_day> day() {
        posix_tz_day d;
        if (take('J')) {
            d.how = posix_tz_day::form::julian;
            const std::optional<std::int32_t> n = number(3, 365);
            if (!n || *n < 1)
                return std::nullopt;
            d.day = *n;
        } else if (take('M')) {
            d.how = posix_tz_day::form::month_week;
            const std::optional<std::int32_t> m = number(2, 12);
            if (!m || *m < 1 || !take('.'))
                return std::nullopt;
            const std::optional<std::int32_t> w = number(1, 5);
            if (!w || *w < 1 || !take('.'))
                return std::nullopt;
            const std::optional<std::int32_t> wd = number(1, 6);
            if (!wd)
                return std::nullopt;
            d.month = *m;
            d.week = *w;
            d.weekday = *wd;
        } else {
            d.how = posix_tz_day::form::zero_based;
            const std::optional<std::int32_t> n = number(3, 365);
            if (!n)
                return std::nullopt;
            d.day = *n;
        }
        if (take('/')) {
            const std::optional<std::int32_t> t = signed_hms(longest_time_hours);
            if (!t)
                return std::nullopt;
            d.time = *t;
        }
        return d;
    }

private:
    static bool is_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Days since 1970-01-01 of the rule's day in `year`.
std::int64_t day_in_year(const posix_tz_day& d, std::int64_t year) {
    switch (d.how) {
    case posix_tz_day::form::julian:
        // Day 60 is 1 March in every year, so from there on a leap year needs one day more to step
        // over 29 February.
        return days_from_civil(year, 1, 1) + d.day - 1 +
               (is_leap_year(static_cast<int>(year)) && d.day >= 60 ? 1 : 0);
    case posix_tz_day::form::zero_based:
        // Day 365 of a common year comes out as 1 January of the next.
        return days_from_civil(year, 1, 1) + d.day;
    case posix_tz_day::form::month_week:
        break;
    }
    const std::int64_t first = days_from_civil(year, d.month, 1);
    // December passes month 13 here, which days_from_civil must carry into January of the next
    // year.
    const std::int64_t next_month = days_from_civil(year, d.month + 1, 1);
    // Sunday is 0, so day 0 counts as 4. Adding 7 lifts the negative remainder of days before
    // 1970: day -1 gives 3, a Wednesday.
    const std::int64_t first_weekday = ((first % 7) + 7 + 4) % 7; // 1970-01-01 was a Thursday
    // The first such weekday of the month, then whole weeks on. Week 5 can overshoot: for M10.5.0
    // in 2024, 1 October is a Tuesday, the first Sunday is the 6th, and 6 + 28 = 34 is pulled back
    // to the 27th.
    std::int64_t day = first + (d.weekday - first_weekday + 7) % 7 + 7 * (d.week - 1);
    while (day >= next_month)
        day -= 7;
    return day;
}

struct change {
    std::int64_t at;
    bool to_dst;
};

// The year's two changes as instants: the start is read on the standard
// clock, the end on the summer clock.
std::array<change, 2> changes_in_year(const posix_tz_rule& rule, std::int64_t year) {
    // Subtracting the offset in force just before each change turns local time into UTC. For
    // "GMT0BST,M3.5.0/1,M10.5.0" both changes come out at 01:00 UTC. Southern rules start after
    // they end within a year, so the pair is not in time order.
    return {change{day_in_year(rule.start, year) * seconds_per_day + rule.start.time - rule.std_offset, true},
            change{day_in_year(rule.end, year) * seconds_per_day + rule.end.time - rule.dst_offset, false}};
}

// The year holding `seconds` at UTC, within a year of it in any zone. Only
// for the few centuries around 1970 that the callers reduce instants to.
std::int64_t year_near(std::int64_t seconds) {
    // Flooring puts instants before 1970 in their own day: second -1 belongs to 31 December 1969.
    return civil_date_of_days(floor_div(seconds, seconds_per_day)).year;
}

} // namespace

std::optional<posix_tz_rule> parse_posix_tz_rule(std::string_view text) {
    scanner s(text);
    posix_tz_rule rule;
    std::optional<std::string> name = s.name();
    if (!name)
        return std::nullopt;
    rule.std_name = std::move(*name);
    std::optional<std::int32_t> west = s.signed_hms(longest_offset_hours);
    if (!west)
        return std::nullopt;
    // The notation counts west, so "EST5" is stored as -18000.
    rule.std_offset = -*west;
    if (s.at_end())
        return rule;

    // Whatever follows the standard offset has to be a summer-time name.
    name = s.name();
    if (!name)
        return std::nullopt;
    rule.has_dst = true;
    rule.dst_name = std::move(*name);
    rule.dst_offset = rule.std_offset + 3600;
    const char c = s.peek();
    // A sign or digit means the summer offset is written out; otherwise the hour set above stands.
    if (c == '+' || c == '-' || (c >= '0' && c <= '9')) {
        west = s.signed_hms(longest_offset_hours);
        if (!west)
            return std::nullopt;
        rule.dst_offset = -*west;
    }
    if (s.at_end()) {
        // The values follow the field order of posix_tz_day: form, day (unused here), month, week,
        // weekday, time.
        rule.start = {posix_tz_day::form::month_week, 0, 3, 2, 0, 2 * 3600};
        rule.end = {posix_tz_day::form::month_week, 0, 11, 1, 0, 2 * 3600};
        return rule;
    }
    if (!s.take(','))
        return std::nullopt;
    const std::optional<posix_tz_day> start = s.day();
    if (!start || !s.take(','))
        return std::nullopt;
    const std::optional<posix_tz_day> end = s.day();
    if (!end || !s.at_end())
        return std::nullopt;
    rule.start = *start;
    rule.end = *end;
    return rule;
}

// Finds the latest change at or before the instant; its direction decides between the two offsets.
tz_offset posix_offset_at(const posix_tz_rule& rule, std::int64_t utc_seconds) {
    const tz_offset standard{rule.std_offset, false};
    if (!rule.has_dst)
        return standard;
    // Into 1570..2369, where no arithmetic below can overflow.
    const std::int64_t t = utc_seconds % seconds_per_400_years;
    const std::int64_t near = year_near(t);
    bool found = false;
    change last{0, false};
    // In January the latest change is usually last autumn's, and long change times or offsets can
    // move a change over New Year, so the neighbouring years are searched too.
    for (std::int64_t year = near - 2; year <= near + 2; ++year) {
        for (const change& c : changes_in_year(rule, year)) {
            // At one instant a start beats an end: a rule that ends one year
            // where the next begins keeps summer time all year.
            if (c.at <= t && (!found || c.at > last.at || (c.at == last.at && c.to_dst))) {
                last = c;
                found = true;
            }
        }
    }
    if (!found || !last.to_dst)
        return standard;
    return {rule.dst_offset, true};
}

// Moves the range near 1970 by whole cycles, where dates and weekdays repeat exactly, collects the
// changes there and moves them back by the same shift. Both ends of the range count.
std::vector<std::int64_t> posix_changes_between(const posix_tz_rule& rule, std::int64_t from,
                                                std::int64_t to) {
    std::vector<std::int64_t> out;
    if (!rule.has_dst || to < from)
        return out;
    // Spans longer than 1600 years are cut to that length, which bounds the loop. The subtraction
    // is unsigned because to - from can exceed the signed range.
    constexpr std::uint64_t longest_span = 4 * static_cast<std::uint64_t>(seconds_per_400_years);
    const std::uint64_t span =
        std::min(static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from), longest_span);
    // Truncated, not floored: the shift itself must not overflow near the ends of time.
    const std::int64_t shift = from / seconds_per_400_years * seconds_per_400_years;
    const std::int64_t from0 = from - shift;
    const std::int64_t to0 = from0 + static_cast<std::int64_t>(span);
    for (std::int64_t year = year_near(from0) - 2; year <= year_near(to0) + 2; ++year) {
        for (const change& c : changes_in_year(rule, year)) {
            if (c.at >= from0 && c.at <= to0)
                out.push_back(c.at + shift);
        }
    }
    // Years are visited in order, but a southern pair is not, and an end can coincide with the
    // next start; such an instant is listed once.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace horavia
