// The menu commands that are no city commands, and the close button.

#include <QAction>
#include <QPushButton>

#include "gui/about/about_form.h"
#include "gui/main_window/main_form.h"
#include "gui/widgets/help_viewer.h"
#include "timecalc/exact_dst.h"

namespace horavia {

void main_form::wire_commands() {
    connect(close_bit_btn_, &QPushButton::clicked, this, [this] { close_bit_btn_click(); });
    connect(hints_itm_, &QAction::triggered, this, [this] { hints_itm_click(); });
    connect(exact_dst_itm_, &QAction::triggered, this, [this] { exact_dst_itm_click(); });
    connect(index_itm_, &QAction::triggered, this, [this] { index_itm_click(); });
    connect(about_itm_, &QAction::triggered, this, [this] { about_itm_click(); });
}

void main_form::close_bit_btn_click() {
    close();
}

// The menu's own toggle has already flipped the check mark when this runs from
// a click; inverting the hint state keeps both in step either way.
void main_form::hints_itm_click() {
    state_.settings.hints_on = !state_.settings.hints_on;
    hints_itm_->setChecked(state_.settings.hints_on);
}

// The exact rule reads the time-zone database only when it is first wanted,
// so users of the fixed rule pay nothing for it at start.
void main_form::start_exact_dst() {
    const exact_zone_report r = init_exact_zones(state_);
    if (!r.empty())
        sv_.messages.show_message(exact_zone_message(state_.data, r));
}

void main_form::exact_dst_itm_click() {
    state_.settings.exact_dst = !state_.settings.exact_dst;
    exact_dst_itm_->setChecked(state_.settings.exact_dst);
    if (state_.settings.exact_dst)
        start_exact_dst();
    guarded([this] { update_time(city_pos(state_.sel.curr_city_ind)); });
}

// With hints off, no tooltip of this window is shown: the tooltip event of
// one of its controls is consumed.
bool main_form::hints_filter() const {
    return !state_.settings.hints_on;
}

void main_form::index_itm_click() {
    if (!help_)
        help_ = new help_viewer(this);
    if (!help_->show_help(app_file("Horavia.html"), QStringLiteral("main")))
        sv_.messages.show_message("Unable to open Help file)");
}

void main_form::about_itm_click() {
    run_about_box(this);
}

} // namespace horavia
