#include "timecalc/plan_input.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "timecalc/typed_time.h"

namespace horavia {

namespace {

// A number of min_digits to max_digits digits, the whole of `s`.
std::optional<int> digits(std::string_view s, std::size_t min_digits, std::size_t max_digits) {
    if (s.size() < min_digits || s.size() > max_digits)
        return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

// "9", "09", "9:30": minutes after midnight, 24:00 the latest.
std::optional<std::int32_t> hour_of_day(std::string_view s) {
    const std::size_t colon = s.find(':');
    const std::optional<int> h = digits(s.substr(0, colon), 1, 2);
    const std::optional<int> m =
        colon == std::string_view::npos ? std::optional<int>(0) : digits(s.substr(colon + 1), 2, 2);
    if (!h || !m || *m > 59 || *h * 60 + *m > 1440)
        return std::nullopt;
    return *h * 60 + *m;
}

} // namespace

std::optional<day_span> parse_working_hours(const std::string& text) {
    const std::vector<std::string_view> parts = split(text, '-');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<std::int32_t> start = hour_of_day(parts[0]);
    const std::optional<std::int32_t> end = hour_of_day(parts[1]);
    if (!start || !end || *start >= *end)
        return std::nullopt;
    return day_span{*start, *end};
}

} // namespace horavia
