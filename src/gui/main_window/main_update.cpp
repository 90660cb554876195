// The update cycle: every event that moves the current point, changes the date
// or changes a clock ends in update_time.

#include <QLabel>
#include <QLineEdit>

#include "gui/main_window/main_form.h"
#include "gui/widgets/paint_box.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/up_down.h"
#include "timecalc/time_diff.h"

namespace horavia {
namespace {

// Caption colours of an active and an inactive title bar in the classic desktop scheme.
const QColor active_caption(0, 0, 128);
const QColor inactive_caption(128, 128, 128);

void set_text_colour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void show_if_changed(QWidget* w, bool visible) {
    if (w->isVisibleTo(w->parentWidget()) != visible)
        w->setVisible(visible);
}

void set_text_if_changed(QLabel* l, const QString& text) {
    if (l->text() != text)
        l->setText(text);
}

} // namespace

void main_form::form_show() {
    guarded([this] {
        load_settings();
        map_obj_->draw_location(state_.sel.curr_city_ind);
        map_paint_box_click();
        init_clocks();
        init_date();
        state_.clocks.here_active = true;
        set_caption_colours();
        update_time(city_pos(state_.sel.curr_city_ind));
    });
}

void main_form::set_caption_colours() {
    set_text_colour(here_.label, state_.clocks.here_active ? active_caption : inactive_caption);
    set_text_colour(there_.label, state_.clocks.here_active ? inactive_caption : active_caption);
}

void main_form::read_display_date() {
    state_.clocks.display_date = DayUpDown->position() + MonthUpDown->position() * 100;
}

void main_form::update_time(map_point point) {
    read_display_date();
    state_.sel.curr_pos = point;
    const std::int32_t t = get_time_from_display(state_.clocks.here_active);
    map_obj_->snap_to_city(t);
    apply_labels();
    const clock_value v = shift_time(t, state_.clocks.time_diff, state_.clocks.here_active, state_.clocks.hrs24_mode);
    set_time_display(v.hours, v.minutes, v.am, !state_.clocks.here_active);
}

// Copies what the computation wants shown onto the labels, touching a label only when it differs.
void main_form::apply_labels() {
    const clock_labels& l = state_.clocks.labels;
    show_if_changed(here_.daysav_label, l.here_dst_visible);
    show_if_changed(there_.daysav_label, l.there_dst_visible);
    set_text_if_changed(here_.dow_label, to_qstring(l.here_dow));
    set_text_if_changed(there_.dow_label, to_qstring(l.there_dow));
    set_text_if_changed(LocationValLabel, to_qstring(l.location));
}

} // namespace horavia
