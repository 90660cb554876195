/*
 * Reads typed times and dates by strict digit counts and gives no value when a text does not fit
 * in full. typed_number and typed_parts do the cutting and checking, and parse_typed_time hands a
 * bare hour back to parse_clock_time so that the hour limits stand in one place. Dates are read in
 * two steps: parse_typed_date needs no current day, and typed_date_on later settles a date without
 * a year.
 */
#include "timecalc/typed_time.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/ascii.h"
#include "timecalc/clock_values.h"

namespace horavia {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// max_digits is also what guards the int against overflow, so callers should keep it at nine or
// less.
std::optional<int> typed_number(std::string_view s, std::size_t min_digits, std::size_t max_digits) {
    if (s.size() < min_digits || s.size() > max_digits)
        return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (!is_digit(c))
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The pieces are views into the caller's text and are valid only as long as it is. "9::30" gives
// "9", "" and "30", and typed_number refuses the empty one when it asks for a digit.
std::vector<std::string_view> typed_parts(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

std::optional<std::int32_t> parse_clock_time(const std::string& text) {
    std::string_view s = text;
    // Three states: empty for the 24-hour clock, false for am, true for pm.
    std::optional<bool> pm;
    if (s.size() >= 2) {
        const std::string tail = ascii_upper(std::string(s.substr(s.size() - 2)));
        if (tail == "AM" || tail == "PM") {
            pm = tail == "PM";
            s.remove_suffix(2);
            while (!s.empty() && s.back() == ' ')
                s.remove_suffix(1);
        }
    }
    const std::size_t colon = s.find(':');
    // Exactly two characters must follow the colon, which refuses "9:5" as well as "9:30:15".
    if (colon == std::string_view::npos || s.size() - colon - 1 != 2)
        return std::nullopt;
    const std::optional<int> h = typed_number(s.substr(0, colon), 1, 2);
    const std::optional<int> m = typed_number(s.substr(colon + 1), 1, 2);
    if (!h || !m || *m > 59)
        return std::nullopt;
    // With am or pm the hour 0 is refused as well as 13 and above, so "0:30 am" gives nothing
    // while "0:30" is fine.
    if (pm ? (*h < 1 || *h > 12) : *h > 23)
        return std::nullopt;
    // The window's own reading of a clock, so "12:30 am" means here what it means there.
    return time_from_clock_texts(std::to_string(*h), std::to_string(*m), pm.value_or(false), !pm.has_value());
}

std::optional<std::int32_t> parse_typed_time(const std::string& text) {
    if (const std::optional<std::int32_t> t = parse_clock_time(text))
        return t;
    // A bare hour is the same as that hour with ":00".
    std::string_view s = text;
    std::size_t digits_end = 0;
    while (digits_end < s.size() && is_digit(s[digits_end]))
        ++digits_end;
    // More than two digits are no bare hour, so "0930" gives nothing.
    if (digits_end == 0 || digits_end > 2)
        return std::nullopt;
    // Puts the minutes between the hour and what follows it: "9 pm" becomes "9:00 pm". Other
    // endings fail on the second pass, as "9x" becomes "9:00x" with three characters after the
    // colon.
    return parse_clock_time(std::string(s.substr(0, digits_end)) + ":00" + std::string(s.substr(digits_end)));
}

bool is_now_word(const std::string& text) {
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return ascii_upper(std::string(s)) == "NOW";
}

// The four characters of the first piece tell year-first from day-first. Any other number of
// pieces leaves all three values empty and is refused.
std::optional<typed_date> parse_typed_date(const std::string& text) {
    const std::vector<std::string_view> parts = typed_parts(text, '-');
    std::optional<int> year, month, day;
    if (parts.size() == 2) {
        year = 0;
        day = typed_number(parts[0], 1, 2);
        month = typed_number(parts[1], 1, 2);
    } else if (parts.size() == 3 && parts[0].size() == 4) {
        year = typed_number(parts[0], 4, 4);
        month = typed_number(parts[1], 1, 2);
        day = typed_number(parts[2], 1, 2);
    } else if (parts.size() == 3) {
        day = typed_number(parts[0], 1, 2);
        month = typed_number(parts[1], 1, 2);
        year = typed_number(parts[2], 4, 4);
    }
    if (!year || !month || !day)
        return std::nullopt;
    // A day and month pass when a leap year has them; a whole date when its own year does.
    const bool with_year = parts.size() == 3;
    // 2000 stands in as a leap year, so "29-2" passes and "31-4" does not.
    if (!is_real_date({with_year ? *year : 2000, *month, *day}))
        return std::nullopt;
    return typed_date{*year, *month, *day};
}

// A date with a year is returned without another check, relying on parse_typed_date having tested
// it.
std::optional<civil_date> typed_date_on(const typed_date& date, civil_date today) {
    if (date.year == 0)
        return next_occurrence(today, date.month, date.day);
    return civil_date{date.year, date.month, date.day};
}

} // namespace horavia
