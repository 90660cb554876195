#include "gui/main_window/clock_pair.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "data/app_state.h"
#include "gui/services/app_look.h"
#include "gui/services/text_qt.h"
#include "timecalc/clock_values.h"
#include "timecalc/shown_moment.h"
#include "timecalc/zone_now.h"

namespace horavia {
namespace {

void show_if_changed(QWidget* w, bool visible) {
    if (w->isVisibleTo(w->parentWidget()) != visible)
        w->setVisible(visible);
}

void set_text_if_changed(QLabel* l, const QString& text) {
    if (l->text() != text)
        l->setText(text);
}

} // namespace

clock_pair::clock_pair(QWidget* client, app_state& state, const services& sv)
    : client_(client), state_(state), sv_(sv),
      here_(std::make_unique<clock_panel>(client, true, state.clocks.here_shown)),
      there_(std::make_unique<clock_panel>(client, false, state.clocks.there_shown)) {
    for (clock_panel* c : {here_.get(), there_.get()}) {
        for (QPushButton* b : c->buttons())
            connect(b, &QPushButton::clicked, this, [this, b, here = c->here()] { preset_click(b, here); });
    }
}

clock_pair::~clock_pair() = default;

void clock_pair::init_clocks() {
    for (clock_panel* c : {here_.get(), there_.get()})
        c->apply_hour_format(state_.clocks.hrs24_mode);
    set_now(true);
    set_now(false);
}

void clock_pair::set_time_display(std::int32_t hours, std::int32_t minutes, bool am, bool here) {
    const std::string title = title_for(hours, minutes, am, state_.clocks.hrs24_mode);
    clock(here).show_time(hours, minutes, am, state_.clocks.hrs24_mode);
    title_text_ = title;
}

void clock_pair::set_now(bool here) {
    preset_click(clock(here).button(0), here);
}

// Sets one clock from a preset button of its panel; any other button counts as Now.
void clock_pair::preset_click(QPushButton* button, bool here) {
    const int i = clock(here).preset_index(button);
    const std::int32_t tag = i < 0 ? tag_now : preset_tags[static_cast<std::size_t>(i)];
    // Now is the time at the clock's own city: the home city's on the Here clock.
    const local_time now =
        now_at_city(state_, here ? state_.sel.home_city_ind : state_.sel.curr_city_ind, sv_.clock.now());
    const clock_value v = clock_value_for_tag(tag, now, state_.clocks.hrs24_mode);
    set_time_display(v.hours, v.minutes, v.am, here);
    emit preset_set();
}

void clock_pair::set_here_minutes(std::int32_t minutes) {
    set_here_there(true);
    const clock_value v = shift_time(minutes, 0, true, state_.clocks.hrs24_mode);
    set_time_display(v.hours, v.minutes, v.am, true);
}

void clock_pair::show_other_clock(const shown_moment& moment) {
    const bool here_active = state_.clocks.here_active;
    const clock_value v =
        shift_time(other_clock_minutes(moment, here_active), 0, true, state_.clocks.hrs24_mode);
    set_time_display(v.hours, v.minutes, v.am, !here_active);
}

void clock_pair::show_labels(const clock_labels& l) {
    show_if_changed(here_->daysav_label(), l.here_dst_visible);
    show_if_changed(there_->daysav_label(), l.there_dst_visible);
    set_text_if_changed(here_->dow_label(), to_qstring(l.here_dow));
    set_text_if_changed(there_->dow_label(), to_qstring(l.there_dow));
}

// With the There clock active both day labels stay empty: the computation
// writes them only for the Here clock, and making it active again leaves
// them for the next recomputation to fill.
void clock_pair::set_here_there(bool here) {
    if (here == state_.clocks.here_active)
        return;
    state_.clocks.here_active = here;
    set_caption_colours();
    if (here)
        return;
    state_.clocks.labels.there_dow.clear();
    there_->dow_label()->clear();
    state_.clocks.labels.here_dow.clear();
    here_->dow_label()->clear();
}

// In the desktop's own colours, read from the window's palette.
void clock_pair::set_caption_colours() {
    const caption_colours c = clock_caption_colours(client_->window()->palette());
    here_->set_caption_colour(state_.clocks.here_active ? c.active : c.inactive);
    there_->set_caption_colour(state_.clocks.here_active ? c.inactive : c.active);
}

} // namespace horavia
