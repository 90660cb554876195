/*
 * Turns one set time into everything the two clocks show. moment_shown gets both biases, takes the
 * difference in whole minutes from them, and splits the result into minutes of the day, dates and
 * a UTC minute. clocks_moment fills its request from the window's state, and calc_time_diff runs
 * that and stores the result for the labels.
 */
#include "timecalc/shown_moment.h"

#include <optional>

#include "timecalc/exact_dst.h"
#include "timecalc/time_diff.h"
#include "timecalc/time_units.h"

namespace horavia {

namespace {

// Both cities' biases, the home city's first.
zone_biases city_biases_at(const tables& data, const moment_request& r) {
    const dst_rules rules{dst_window_of_year(r.date.year), r.exact};
    const std::int32_t active = r.here_active ? r.home_city : r.other_city;
    const std::int32_t other = r.here_active ? r.other_city : r.home_city;
    // The active city goes first because t is read on its clock; the pair comes back in that order
    // and is swapped when the There clock is active. With no exact answer the fixed rule below
    // decides.
    if (const std::optional<zone_biases> b = exact_city_pair_biases(data, rules, active, other, r.date, r.t))
        return r.here_active ? *b : zone_biases{b->to, b->from};
    const zone_rec& home = zone_of_city(data, r.home_city);
    const zone_rec& there = zone_of_city(data, r.other_city);
    return {zone_bias(home, r.date, rules.window),
            zone_bias(there, other_zone_date(home, there, r.date, r.t), rules.window)};
}

} // namespace

shown_moment moment_shown(const tables& data, const moment_request& request) {
    const zone_biases b = city_biases_at(data, request);
    shown_moment m;
    m.here = b.from;
    m.there = b.to;
    const std::int64_t t = request.t;
    // To the second, where an offset has seconds: the other clock shows the
    // minute its wall clock reads at that instant (floor, not nearest).
    const std::int64_t apart = bias_seconds(b.from) - bias_seconds(b.to); // There = Here + apart
    // Flooring is done on the clock that is not the input, so the difference can depend on the
    // direction. With t = 600 and apart = 1050 seconds, Here active gives 617 - 600 = 17, There
    // active 600 - 582 = 18.
    m.diff = request.here_active ? static_cast<std::int32_t>(floor_div(t * 60 + apart, 60) - t)
                                 : static_cast<std::int32_t>(t - floor_div(t * 60 - apart, 60));
    if (request.here_active) {
        m.day_shift = days_shifted(t + m.diff);
        m.here_minutes = static_cast<std::int32_t>(t - days_shifted(t) * minutes_per_day);
        m.there_minutes = static_cast<std::int32_t>(t + m.diff - m.day_shift * minutes_per_day);
    } else {
        // The shift is found from the There clock's day and then negated. With t = 60 and diff =
        // 330, -270 lies one day back, so day_shift is 1 and the Here clock shows 1170, which is
        // 19:30.
        const std::int32_t here_shift = days_shifted(t - m.diff);
        m.day_shift = -here_shift;
        m.here_minutes = static_cast<std::int32_t>(t - m.diff - here_shift * minutes_per_day);
        m.there_minutes = static_cast<std::int32_t>(t - days_shifted(t) * minutes_per_day);
    }
    m.here_date = date_plus_days(request.date, 0);
    m.there_date = date_plus_days(m.here_date, m.day_shift);
    m.utc_minutes = days_from_civil(m.here_date.year, m.here_date.month, m.here_date.day) * minutes_per_day +
                    m.here_minutes + m.here.bias;
    return m;
}

shown_moment clocks_moment(const app_state& state, int year, std::int32_t t) {
    moment_request r;
    r.home_city = state.sel.home_city_ind;
    r.other_city = state.sel.curr_city_ind;
    r.date = checked_date(year, state.clocks.display_date);
    r.t = t;
    r.here_active = state.clocks.here_active;
    // Points into state, which is enough because the request is used up before this function
    // returns.
    r.exact = state.settings.exact_dst ? &state.exact_zones : nullptr;
    return moment_shown(state.data, r);
}

shown_moment calc_time_diff(app_state& state, const services& sv, std::int32_t t) {
    const int year = state.clocks.display_year > 0 ? state.clocks.display_year : sv.clock.now().year;
    // Comes before the writes, since a bad display_date throws here and the state must then stay
    // as it was.
    const shown_moment m = clocks_moment(state, year, t);
    state.clocks.labels.here_dst_visible = m.here.dst;
    state.clocks.labels.there_dst_visible = m.there.dst;
    state.clocks.time_diff = m.diff;
    set_day_labels(state, sv, m.here_date, m.day_shift);
    return m;
}

} // namespace horavia
