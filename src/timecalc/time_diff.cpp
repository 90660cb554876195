#include "timecalc/time_diff.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "timecalc/calendar.h"
#include "timecalc/daylight.h"
#include "timecalc/exact_dst.h"

namespace horavia {

namespace {

constexpr std::int64_t minutes_per_day = 1440;
constexpr std::uint16_t leap_year = 2000; // lets 29 February through

// display_date as a day of the year 2000; throws date_error for a day that year lacks.
month_day date_in_2000(std::int32_t date) {
    const std::int32_t month = date / 100;
    const std::int32_t day = date % 100;
    if (month < 1 || month > 12 || day < 1 ||
        day > days_in_month(static_cast<std::uint16_t>(month), leap_year)) {
        throw date_error("Invalid date");
    }
    return {static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)};
}

std::string label_text(const std::string& word, const std::string& weekday_name) {
    return word + "  (" + weekday_name + ")";
}

} // namespace

std::int32_t other_city_date(const app_state& state, std::int32_t t) {
    const std::int64_t raw =
        static_cast<std::int64_t>(t) +
        static_cast<std::int64_t>(zone_of_city(state.data, state.sel.home_city_ind).offset) * 6 -
        static_cast<std::int64_t>(zone_of_city(state.data, state.sel.curr_city_ind).offset) * 6;
    month_day d = date_in_2000(state.clocks.display_date);
    if (raw < 0) {
        d = previous_day(d, leap_year);
    } else if (raw >= minutes_per_day) {
        d = next_day(d, leap_year);
    }
    return d.month * 100 + d.day;
}

void calc_time_diff(app_state& state, const services& sv, std::int32_t t) {
    // The only step that can fail comes first, so a bad display_date leaves
    // time_diff and every label as they were.
    const std::int32_t other = other_city_date(state, t);
    // The exact rule is asked only when it is on: off, a pass is exactly the fixed rule's.
    const std::optional<city_biases> exact =
        state.settings.exact_dst ? exact_city_biases(state, sv.clock.now().year, t) : std::nullopt;
    const city_biases biases = exact ? *exact
                                     : city_biases{zone_bias(state, true, state.clocks.display_date),
                                                   zone_bias(state, false, other)};
    state.clocks.labels.here_dst_visible = biases.home.dst;
    state.clocks.labels.there_dst_visible = biases.curr.dst;
    const std::int32_t diff = static_cast<std::int32_t>(std::int64_t{biases.home.bias} - biases.curr.bias);
    const std::int64_t u = static_cast<std::int64_t>(t) + diff;
    state.clocks.time_diff = diff;
    set_day_labels(state, sv, u < 0 ? -1 : (u >= minutes_per_day ? 1 : 0));
}

void set_day_labels(app_state& state, const services& sv, int day_offset) {
    // With the There clock active the labels stay as making it active left them (empty).
    if (!state.clocks.here_active)
        return;
    const int k = day_offset < 0 ? -1 : (day_offset > 0 ? 1 : 0);
    const char* const word = k < 0 ? "Yesterday" : (k > 0 ? "Tomorrow" : "Today");
    // The weekdays follow the system date, not the date controls.
    const local_time today = sv.clock.now();
    const int w = weekday_of(today.year, today.month, today.day);
    int v = w + k;
    if (v < 1)
        v = 7;
    if (v > 7)
        v = 1;
    std::string here = label_text("Today", sv.locale.long_day_name(w));
    std::string there = label_text(word, sv.locale.long_day_name(v));
    state.clocks.labels.here_dow = std::move(here);
    state.clocks.labels.there_dow = std::move(there);
}

clock_value shift_time(std::int32_t t, std::int32_t diff, bool here_active, bool hrs24_mode) {
    const std::int64_t d = here_active ? static_cast<std::int64_t>(diff) : -static_cast<std::int64_t>(diff);
    std::int64_t m = (static_cast<std::int64_t>(t) + d) % minutes_per_day;
    if (m < 0)
        m += minutes_per_day;
    clock_value v;
    std::int64_t hours = m / 60;
    v.minutes = static_cast<std::uint16_t>(m % 60);
    v.am = hours < 12;
    if (!hrs24_mode) {
        if (hours == 0) {
            hours = 12;
        } else if (hours > 12) {
            hours -= 12;
        }
    }
    v.hours = static_cast<std::uint16_t>(hours);
    return v;
}

} // namespace horavia
