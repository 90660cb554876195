// Moving values between a clock's controls and minutes after midnight, and
// the preset buttons.

#include <QLineEdit>
#include <QPushButton>

#include "gui/main_window/keyboard_entry.h"
#include "gui/main_window/main_form.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"
#include "timecalc/clock_values.h"
#include "timecalc/zone_now.h"

namespace horavia {

void main_form::wire_clock_events() {
    for (clock_panel* c : {here_.get(), there_.get()}) {
        for (QPushButton* b : c->buttons()) {
            connect(b, &QPushButton::clicked, this, [this, b, here = c->here()] { preset_click(b, here); });
        }
    }
}

std::int32_t main_form::get_time_from_display(bool here) {
    return clock(here).read_minutes(state_.clocks.hrs24_mode);
}

void main_form::set_time_display(std::int32_t hours, std::int32_t minutes, bool am, bool here) {
    const std::string title = title_for(hours, minutes, am, state_.clocks.hrs24_mode);
    clock(here).show_time(hours, minutes, am, state_.clocks.hrs24_mode);
    state_.clocks.title_text = title;
}

local_time main_form::city_now(std::int32_t city_ind) const {
    return now_at_city(state_, city_ind, sv_.clock.now());
}

// Sets one clock from a preset button of its panel; any other button counts as Now.
void main_form::preset_click(QPushButton* button, bool here) {
    const int i = clock(here).preset_index(button);
    const std::int32_t tag = i < 0 ? tag_now : preset_tags[static_cast<std::size_t>(i)];
    // Now is the time at the clock's own city: the home city's on the Here clock.
    const local_time now = city_now(here ? state_.sel.home_city_ind : state_.sel.curr_city_ind);
    const clock_value v = clock_value_for_tag(tag, now, state_.clocks.hrs24_mode);
    set_time_display(v.hours, v.minutes, v.am, here);
    entry_->stop_typing();
}

} // namespace horavia
