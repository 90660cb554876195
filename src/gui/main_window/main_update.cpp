// The update cycle: every event that moves the current point, changes the date
// or changes a clock ends in update_time. The clock timer keeps the Here clock
// and the title following the time.

#include <QLabel>

#include <optional>

#include "gui/main_window/clock_pair.h"
#include "gui/main_window/clock_ticker.h"
#include "gui/main_window/control_names.h"
#include "gui/main_window/date_controls.h"
#include "gui/main_window/keyboard_entry.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/map_picture.h"
#include "gui/main_window/world_clocks_link.h"
#include "gui/services/text_qt.h"
#include "timecalc/calendar.h"
#include "timecalc/clock_values.h"
#include "timecalc/shown_moment.h"
#include "timecalc/time_diff.h"
#include "timecalc/zone_now.h"

namespace horavia {

// The date controls hold a day and a month; they stand for its next
// occurrence at the home city, today included.
void main_form::read_display_date() {
    const std::int32_t date = state_.clocks.date_shown;
    state_.clocks.display_date = date;
    const local_time now = now_at_city(state_, state_.sel.home_city_ind, sv_.clock.now());
    const civil_date today{now.year, now.month, now.day};
    const std::optional<civil_date> full = next_occurrence(today, date / 100, date % 100);
    state_.clocks.display_year = full ? full->year : today.year;
    if (full)
        date_->show_full_date(*full);
}

void main_form::update_time(map_point point) {
    last_pass_.reset(); // a pass cut short by an error leaves nothing to compare with
    const clock_minute system_minute = minute_of(sv_.clock.now());
    read_display_date();
    state_.sel.curr_pos = point;
    const std::int32_t t = input_clock_minutes(state_.clocks);
    map_obj_->snap_to_city();
    const shown_moment moment = calc_time_diff(state_, sv_, t);
    apply_labels();
    clocks_->show_other_clock(moment);
    if (state_.settings.day_night)
        picture_->follow_shown_moment(moment.utc_minutes);
    world_->follow_world_clocks(moment);
    last_pass_ = inputs_of_pass(state_, system_minute, state_.sel.curr_city_ind, state_.clocks.display_date);
}

// A move over the map whose nearest city, clocks, date and settings are what
// the last pass read would repeat that pass, which wrote what the screen shows.
bool main_form::pass_would_repeat(map_point point) {
    if (!last_pass_)
        return false;
    state_.sel.curr_pos = point;
    return same_inputs(*last_pass_, state_, minute_of(sv_.clock.now()), map_obj_->get_nearest_city_ind(),
                       state_.clocks.date_shown);
}

// Copies what the computation wants shown onto the labels, touching a label only when it differs.
void main_form::apply_labels() {
    const clock_labels& l = state_.clocks.labels;
    clocks_->show_labels(l);
    if (l.location_changes == location_changes_shown_)
        return;
    location_changes_shown_ = l.location_changes;
    const QString location = to_qstring(l.location);
    if (location_val_label_->text() != location) {
        location_val_label_->setText(location);
        name_map(*map_paint_box_, state_.settings.map_locked, location);
    }
}

void main_form::clock_timer_timer() {
    guarded([this] {
        if (!ticker_->clocks_follow(sv_.clock.now()))
            return;
        const bool date_moved = date_->follow_today();
        if (date_moved)
            state_.clocks.display_date = state_.clocks.date_shown;
        if (state_.clocks.here_active && entry_->clocks_left_alone()) {
            clocks_->set_now(true);
            update_time(city_pos(state_.sel.curr_city_ind));
        } else if (date_moved) {
            update_time(city_pos(state_.sel.curr_city_ind));
        }
        ticker_->show_title(clocks_->title_text());
    });
}

} // namespace horavia
