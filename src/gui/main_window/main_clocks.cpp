// Moving values between a clock's controls and minutes after midnight.

#include <QLineEdit>
#include <QPushButton>

#include "gui/main_window/main_form.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/up_down.h"
#include "platform/number.h"
#include "timecalc/clock_values.h"

namespace horavia {

std::int32_t main_form::get_time_from_display(bool here) {
    const clock_controls& c = clock(here);
    return time_from_clock_texts(to_utf8(c.hrs_edit->text()), to_utf8(c.mins_edit->text()),
                                 to_utf8(c.ampm_button->text()), state_.clocks.hrs24_mode);
}

void main_form::set_time_display(std::int32_t hours, std::int32_t minutes, bool am, bool here) {
    clock_controls& c = clock(here);
    const std::string title = title_for(hours, minutes, am, state_.clocks.hrs24_mode);
    c.hrs_updown->set_position(static_cast<std::int16_t>(hours));
    set_time_edit(c.hrs_updown);
    c.mins_updown->set_position(static_cast<std::int16_t>(minutes));
    set_time_edit(c.mins_updown);
    if (!state_.clocks.hrs24_mode)
        c.ampm_button->setText(QString::fromLatin1(am ? caption_am : caption_pm));
    state_.clocks.title_text = title;
}

void main_form::set_time_edit(up_down* updown) {
    const std::string text = edit_text_for(updown->position(), updown->max(), state_.clocks.hrs24_mode);
    QLineEdit* target = there_.mins_edit;
    if (updown == here_.hrs_updown)
        target = here_.hrs_edit;
    else if (updown == here_.mins_updown)
        target = here_.mins_edit;
    else if (updown == there_.hrs_updown)
        target = there_.hrs_edit;
    target->setText(to_qstring(text));  // runs edit_change when the text changes
}

void main_form::here_button_click(QPushButton* button) { preset_click(button, true); }

void main_form::there_button_click(QPushButton* button) { preset_click(button, false); }

// Sets one clock from a preset button of its panel; any other button counts as Now.
void main_form::preset_click(QPushButton* button, bool here) {
    const auto& buttons = clock(here).buttons;
    const auto it = std::find(buttons.begin(), buttons.end(), button);
    const std::int32_t tag = it == buttons.end() ? tag_now : preset_tags[it - buttons.begin()];
    const clock_value v = clock_value_for_tag(tag, sv_.clock, state_.clocks.hrs24_mode);
    set_time_display(v.hours, v.minutes, v.am, here);
    state_.entry.typing = false;
}

// Every change of a clock edit, typed or written by the program, restarts the
// timer's ten-second grace and carries the value into the paired up-down.
void main_form::edit_change(QLineEdit* edit) {
    guarded([this, edit] {
        state_.entry.last_edit_tick = sv_.ticks.tick_ms();
        if (edit->text().isEmpty())
            return;
        up_down* pair = there_.mins_updown;
        if (edit == here_.hrs_edit)
            pair = here_.hrs_updown;
        else if (edit == here_.mins_edit)
            pair = here_.mins_updown;
        else if (edit == there_.hrs_edit)
            pair = there_.hrs_updown;
        pair->set_position(static_cast<std::int16_t>(std::clamp(str_to_int(to_utf8(edit->text())), -32768, 32767)));
    });
}

} // namespace horavia
