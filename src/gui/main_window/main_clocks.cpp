// Moving values between a clock's controls and minutes after midnight, and
// the preset buttons.

#include <QLineEdit>
#include <QPushButton>

#include "gui/main_window/main_form.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"
#include "timecalc/clock_values.h"

namespace horavia {

void main_form::wire_clock_events() {
    for (clock_panel* c : {here_.get(), there_.get()}) {
        for (QPushButton* b : c->buttons()) {
            connect(b, &QPushButton::clicked, this, [this, b, here = c->here()] { preset_click(b, here); });
        }
        for (QLineEdit* e : {c->hrs_edit(), c->mins_edit()})
            connect(e, &QLineEdit::textChanged, this, [this, e] { edit_change(e); });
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

void main_form::set_time_edit(up_down* updown) {
    if (clock_panel* p = panel_of(updown))
        p->write_edit(updown, state_.clocks.hrs24_mode); // runs edit_change when the text changes
}

// Sets one clock from a preset button of its panel; any other button counts as Now.
void main_form::preset_click(QPushButton* button, bool here) {
    const int i = clock(here).preset_index(button);
    const std::int32_t tag = i < 0 ? tag_now : preset_tags[static_cast<std::size_t>(i)];
    const clock_value v = clock_value_for_tag(tag, sv_.clock, state_.clocks.hrs24_mode);
    set_time_display(v.hours, v.minutes, v.am, here);
    state_.entry.typing = false;
}

// Every change of a clock edit, typed or written by the program, restarts the
// timer's ten-second grace and carries the value into the paired up-down.
void main_form::edit_change(QLineEdit* edit) {
    guarded([this, edit] {
        state_.entry.last_edit_tick = sv_.ticks.tick_ms();
        if (clock_panel* p = panel_of(edit))
            p->carry_into_updown(edit);
    });
}

} // namespace horavia
