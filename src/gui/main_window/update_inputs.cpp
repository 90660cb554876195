/*
 * Takes a snapshot of what one display pass depends on, and later compares that snapshot with the
 * live state. Both functions must cover the same fields: one that is stored but not compared would
 * let a changed input pass as unchanged.
 */
#include "gui/main_window/update_inputs.h"

namespace horavia {

// The fields are filled by position, so their order must match clock_minute. 14:05:10 and 14:05:59
// give equal values, while a changed UTC offset within the same minute does not.
clock_minute minute_of(const local_time& now) {
    return {now.year, now.month, now.day, now.hour, now.minute, now.utc_offset};
}

update_inputs inputs_of_pass(const app_state& state, const clock_minute& system_minute,
                             std::int32_t curr_city_ind, std::int32_t display_date) {
    update_inputs in;
    in.system_minute = system_minute;
    in.curr_city_ind = curr_city_ind;
    in.home_city_ind = state.sel.home_city_ind;
    in.city_count = state.data.city_count;
    // The records are kept as well as the indexes, so an edit of a city that keeps its index still
    // counts as a change.
    in.curr_city = city_at(state.data, curr_city_ind);
    in.home_city = city_at(state.data, state.sel.home_city_ind);
    in.display_date = display_date;
    in.here_active = state.clocks.here_active;
    in.hrs24_mode = state.clocks.hrs24_mode;
    in.exact_dst = state.settings.exact_dst;
    in.day_night = state.settings.day_night;
    in.here = state.clocks.here_shown;
    in.there = state.clocks.there_shown;
    return in;
}

// The chain stops at the first difference, so the city records are compared only when everything
// else is equal.
bool same_inputs(const update_inputs& last, const app_state& state, const clock_minute& system_minute,
                 std::int32_t curr_city_ind, std::int32_t display_date) {
    // The cheap integers first: most moves that differ, differ there.
    return last.curr_city_ind == curr_city_ind && last.display_date == display_date &&
           last.home_city_ind == state.sel.home_city_ind && last.city_count == state.data.city_count &&
           last.here_active == state.clocks.here_active && last.hrs24_mode == state.clocks.hrs24_mode &&
           last.exact_dst == state.settings.exact_dst && last.day_night == state.settings.day_night &&
           last.system_minute == system_minute && last.here == state.clocks.here_shown &&
           last.there == state.clocks.there_shown && last.curr_city == city_at(state.data, curr_city_ind) &&
           last.home_city == city_at(state.data, state.sel.home_city_ind);
}

} // namespace horavia
