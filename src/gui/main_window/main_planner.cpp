// The Plan command: the planner dialog for the home and the There city, and
// the hour chosen there put on the Here clock.

#include "gui/main_window/clock_pair.h"
#include "gui/main_window/keyboard_entry.h"
#include "gui/main_window/main_form.h"
#include "gui/planner/plan_form.h"
#include "timecalc/clock_values.h"
#include "timecalc/shown_moment.h"
#include "timecalc/time_diff.h"

namespace horavia {

void main_form::plan_itm_click() {
    guarded([this] {
        const shown_moment moment =
            clocks_moment(state_, state_.clocks.display_year, input_clock_minutes(state_.clocks));
        run_plan_dialog(
            state_, plan_memory_, sv_, moment, [this](std::int32_t minutes) { set_here_minutes(minutes); },
            this);
    });
}

// As if the Here clock had been set by hand: it becomes the input clock, the
// There clock follows, and the timer leaves it alone for its grace period.
void main_form::set_here_minutes(std::int32_t minutes) {
    guarded([this, minutes] {
        clocks_->set_here_minutes(minutes);
        entry_->stop_typing();
        update_time(city_pos(state_.sel.curr_city_ind));
    });
}

} // namespace horavia
