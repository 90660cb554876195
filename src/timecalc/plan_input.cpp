/*
 * Turns typed working hours into minutes after midnight, refusing the whole text if either end
 * fails.
 */
#include "timecalc/plan_input.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "timecalc/typed_time.h"

namespace horavia {

namespace {

// "9", "09", "9:30": minutes after midnight, 24:00 the latest.
std::optional<std::int32_t> hour_of_day(std::string_view s) {
    const std::size_t colon = s.find(':');
    // Without a colon, find gives npos and substr takes the whole text as the hour.
    const std::optional<int> h = typed_number(s.substr(0, colon), 1, 2);
    const std::optional<int> m =
        colon == std::string_view::npos ? std::optional<int>(0) : typed_number(s.substr(colon + 1), 2, 2);
    // Minutes need their own check: 8:75 would otherwise pass as 555, which is 9:15. 24:00 is 1440
    // and passes, 24:01 does not.
    if (!h || !m || *m > 59 || *h * 60 + *m > 1440)
        return std::nullopt;
    return *h * 60 + *m;
}

} // namespace

std::optional<day_span> parse_working_hours(const std::string& text) {
    const std::vector<std::string_view> parts = typed_parts(text, '-');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<std::int32_t> start = hour_of_day(parts[0]);
    const std::optional<std::int32_t> end = hour_of_day(parts[1]);
    // A span cannot cross midnight: 22-6 is 1320 to 360 and is refused.
    if (!start || !end || *start >= *end)
        return std::nullopt;
    return day_span{*start, *end};
}

} // namespace horavia
