#include "gui/main_window/update_inputs.h"

#include <QLineEdit>
#include <QPushButton>

#include "gui/main_window/clock_panel.h"
#include "gui/widgets/push_button.h"

namespace horavia {
namespace {

bool same_texts(const clock_texts& t, const clock_panel& clock) {
    return t.hrs == clock.hrs_edit()->text() && t.mins == clock.mins_edit()->text() &&
           t.ampm == clock.ampm_button()->text();
}

} // namespace

clock_minute minute_of(const local_time& now) {
    return {now.year, now.month, now.day, now.hour, now.minute, now.utc_offset};
}

clock_texts texts_of(const clock_panel& clock) {
    return {clock.hrs_edit()->text(), clock.mins_edit()->text(), clock.ampm_button()->text()};
}

update_inputs inputs_of_pass(const app_state& state, const clock_minute& system_minute,
                             std::int32_t curr_city_ind, std::int32_t display_date, const clock_panel& here,
                             const clock_panel& there) {
    update_inputs in;
    in.system_minute = system_minute;
    in.curr_city_ind = curr_city_ind;
    in.home_city_ind = state.sel.home_city_ind;
    in.city_count = state.data.city_count;
    in.curr_city = city_at(state.data, curr_city_ind);
    in.home_city = city_at(state.data, state.sel.home_city_ind);
    in.display_date = display_date;
    in.here_active = state.clocks.here_active;
    in.hrs24_mode = state.clocks.hrs24_mode;
    in.exact_dst = state.settings.exact_dst;
    in.day_night = state.settings.day_night;
    in.here = texts_of(here);
    in.there = texts_of(there);
    return in;
}

bool same_inputs(const update_inputs& last, const app_state& state, const clock_minute& system_minute,
                 std::int32_t curr_city_ind, std::int32_t display_date, const clock_panel& here,
                 const clock_panel& there) {
    // The cheap integers first: most moves that differ, differ there.
    return last.curr_city_ind == curr_city_ind && last.display_date == display_date &&
           last.home_city_ind == state.sel.home_city_ind && last.city_count == state.data.city_count &&
           last.here_active == state.clocks.here_active && last.hrs24_mode == state.clocks.hrs24_mode &&
           last.exact_dst == state.settings.exact_dst && last.day_night == state.settings.day_night &&
           last.system_minute == system_minute &&
           same_texts(state.clocks.here_active ? last.here : last.there,
                      state.clocks.here_active ? here : there) &&
           same_texts(state.clocks.here_active ? last.there : last.here,
                      state.clocks.here_active ? there : here) &&
           last.curr_city == city_at(state.data, curr_city_ind) &&
           last.home_city == city_at(state.data, state.sel.home_city_ind);
}

} // namespace horavia
