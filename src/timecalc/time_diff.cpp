/*
 * Works out how far apart two zones' clocks are, which day the other one is on, and the labels and
 * clock values shown for it. Each difference is tried first through the exact biases and falls
 * back to the fixed daylight-saving rule when those give no answer; both routes end in diff_of.
 * calc_time_diff applies this to the home and current cities in the application state, then passes
 * the day shift on to set_day_labels. Times are minutes after midnight throughout.
 */
#include "timecalc/time_diff.h"

#include <optional>
#include <string>
#include <utility>

#include "timecalc/exact_dst.h"

namespace horavia {

namespace {

constexpr std::int64_t minutes_per_day = 1440;
constexpr std::uint16_t leap_year = 2000; // lets 29 February through

zone_time_diff diff_of(bias_result from, bias_result to, std::int32_t t) {
    zone_time_diff d;
    // A bias grows to the west, so from minus to gives what must be added to the from clock:
    // biases 0 and -60 give +60. With t = 1410 (23:30) the sum is 1470, a day shift of 1.
    d.diff = static_cast<std::int32_t>(std::int64_t{from.bias} - to.bias);
    d.day_shift = days_shifted(static_cast<std::int64_t>(t) + d.diff);
    d.from = from;
    d.to = to;
    return d;
}

std::int32_t sign_of(std::int32_t n) {
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

} // namespace

civil_date other_zone_date(const zone_rec& from, const zone_rec& to, civil_date from_date, std::int32_t t) {
    // Standard offsets are scaled by 6 into minutes, so an offset of 10 weighs 60 minutes, and
    // they count westward as the biases do.
    const std::int64_t raw = static_cast<std::int64_t>(t) + static_cast<std::int64_t>(from.offset) * 6 -
                             static_cast<std::int64_t>(to.offset) * 6;
    const month_day d{static_cast<std::uint16_t>(from_date.month), static_cast<std::uint16_t>(from_date.day)};
    month_day moved = d;
    int year = from_date.year;
    if (raw < 0) {
        moved = previous_day(d, leap_year);
        // The test looks at d, not moved, because moved has already been stepped. A month_day
        // carries no year, so the year has to follow here.
        if (d.month == 1 && d.day == 1)
            --year;
    } else if (raw >= minutes_per_day) {
        moved = next_day(d, leap_year);
        if (d.month == 12 && d.day == 31)
            ++year;
    }
    return {year, moved.month, moved.day};
}

zone_time_diff time_diff_between(const tables& data, const dst_rules& rules, std::int32_t from_zone,
                                 std::int32_t to_zone, civil_date from_date, std::int32_t t) {
    // The exact route supplies both biases or neither, so an exact bias is never set against one
    // from the fixed rule.
    if (const std::optional<zone_biases> exact =
            exact_zone_biases(data, rules, from_zone, to_zone, from_date, t))
        return diff_of(exact->from, exact->to, t);
    const zone_rec& from = zone_at(data, from_zone);
    const zone_rec& to = zone_at(data, to_zone);
    // The to zone is judged on its own date, which can be on the other side of a daylight-saving
    // boundary from from_date.
    return diff_of(zone_bias(from, from_date, rules.window),
                   zone_bias(to, other_zone_date(from, to, from_date, t), rules.window), t);
}

zone_time_diff time_diff_between_cities(const tables& data, const dst_rules& rules, std::int32_t from_city,
                                        std::int32_t to_city, civil_date from_date, std::int32_t t) {
    if (const std::optional<zone_biases> exact =
            exact_city_pair_biases(data, rules, from_city, to_city, from_date, t))
        return diff_of(exact->from, exact->to, t);
    // This is not yet the fixed rule: time_diff_between asks for exact biases again, this time by
    // zone row.
    return time_diff_between(data, rules, city_at(data, from_city).zone_ind, city_at(data, to_city).zone_ind,
                             from_date, t);
}

std::int32_t day_shift_of(std::int64_t minutes) {
    // Clamped to one day, so 2900 gives 1 where days_shifted gives 2.
    return minutes < 0 ? -1 : (minutes >= minutes_per_day ? 1 : 0);
}

std::int32_t days_shifted(std::int64_t minutes) {
    // Flooring matters before midnight: -1 must give -1, while plain division would give 0.
    return static_cast<std::int32_t>(floor_div(minutes, minutes_per_day));
}

civil_date date_plus_days(civil_date d, std::int64_t days) {
    // Going through the day count carries over months and years: 31 December 2023 plus 1 is 1
    // January 2024.
    return civil_date_of_days(days_from_civil(d.year, d.month, d.day) + days);
}

std::string day_word_on(std::int32_t day_shift, civil_date there, const locale_service& locale) {
    // day_word looks only at the sign, so a shift of 2 would read "Tomorrow" without this test.
    if (day_shift >= -1 && day_shift <= 1)
        return day_word(day_shift);
    return std::to_string(there.day) + ' ' + locale.short_month_name(there.month);
}

const char* day_word(std::int32_t day_shift) {
    return day_shift < 0 ? "Yesterday" : (day_shift > 0 ? "Tomorrow" : "Today");
}

int shifted_weekday(int weekday, std::int32_t day_shift) {
    // Only the sign of the shift counts, so the result leaves 1..7 by at most one and a single
    // wrap is enough: 7 + 1 becomes 1, and 1 - 1 becomes 7.
    int v = weekday + sign_of(day_shift);
    if (v < 1)
        v = 7;
    if (v > 7)
        v = 1;
    return v;
}

std::string day_label(std::int32_t day_shift, const std::string& weekday_name) {
    std::string label = day_word(day_shift);
    label += "  (";
    label += weekday_name;
    label += ')';
    return label;
}

std::int32_t other_city_date(const app_state& state, std::int32_t t) {
    // The year 2000 is there to admit 29 February; the result keeps only month and day, so 1
    // January stepped back reads 1231.
    return date_number(other_zone_date(zone_of_city(state.data, state.sel.home_city_ind),
                                       zone_of_city(state.data, state.sel.curr_city_ind),
                                       checked_date(leap_year, state.clocks.display_date), t));
}

void calc_time_diff(app_state& state, const services& sv, std::int32_t t) {
    // The only step that can fail comes first, so a bad display_date leaves
    // time_diff and every label as they were.
    const int year = state.clocks.display_year > 0 ? state.clocks.display_year : sv.clock.now().year;
    const civil_date date = checked_date(year, state.clocks.display_date);
    const tables& data = state.data;
    const std::int32_t home = state.sel.home_city_ind;
    const std::int32_t curr = state.sel.curr_city_ind;
    const dst_rules rules = dst_rules_of(state);
    // The database reads the There clock's time at the current city; the
    // fixed rule reads it, as it always has, as a time at the home city.
    const std::optional<zone_biases> there_exact =
        state.clocks.here_active ? std::nullopt : exact_city_pair_biases(data, rules, curr, home, date, t);
    // The exact lookup ran from the current city to home, so its two results are swapped back
    // here. That keeps d.from the home city and the sign of diff the same whichever clock is
    // active: home bias 0 and current bias -60 still give +60.
    const zone_time_diff d = there_exact ? diff_of(there_exact->to, there_exact->from, t)
                                         : time_diff_between_cities(data, rules, home, curr, date, t);
    state.clocks.labels.here_dst_visible = d.from.dst;
    state.clocks.labels.there_dst_visible = d.to.dst;
    state.clocks.time_diff = d.diff;
    set_day_labels(state, sv, date, d.day_shift);
}

void set_day_labels(app_state& state, const services& sv, civil_date home_date, int day_offset) {
    // With the There clock active the labels stay as making it active left them (empty).
    if (!state.clocks.here_active)
        return;
    // 29 February of a common year is the 1 March it stands for.
    const civil_date home = date_plus_days(home_date, 0);
    const civil_date other = date_plus_days(home, day_offset);
    std::string here = day_label(0, sv.locale.long_day_name(weekday_of(home.year, home.month, home.day)));
    std::string there = day_word_on(day_offset, other, sv.locale);
    there += "  (";
    there += sv.locale.long_day_name(weekday_of(other.year, other.month, other.day));
    there += ')';
    // Both texts are complete before either is stored, so an exception while building them leaves
    // the old pair in place.
    state.clocks.labels.here_dow = std::move(here);
    state.clocks.labels.there_dow = std::move(there);
}

clock_value shift_time(std::int32_t t, std::int32_t diff, bool here_active, bool hrs24_mode) {
    // Widened before negating, since the lowest 32-bit value has no positive counterpart.
    const std::int64_t d = here_active ? static_cast<std::int64_t>(diff) : -static_cast<std::int64_t>(diff);
    std::int64_t m = (static_cast<std::int64_t>(t) + d) % minutes_per_day;
    // The remainder keeps the sign: 00:30 shifted by -60 gives -30, which becomes 1410, or 23:30.
    if (m < 0)
        m += minutes_per_day;
    clock_value v;
    std::int64_t hours = m / 60;
    v.minutes = static_cast<std::uint16_t>(m % 60);
    // Taken from the 24-hour value, so it must come before hours is rewritten below. It is set in
    // 24-hour mode as well.
    v.am = hours < 12;
    if (!hrs24_mode) {
        // Midnight shows as 12 and 13..23 lose 12, while noon stays 12: 23:30 plus 60 minutes
        // gives 12:30 with am set.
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
