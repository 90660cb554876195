#include "gui/main_window/main_form.h"
#include "gui/main_window/clock_pair.h"

#include "gui/main_window/city_commands.h"
#include "gui/main_window/clock_ticker.h"
#include "gui/main_window/control_names.h"
#include "gui/main_window/date_controls.h"
#include "gui/main_window/keyboard_entry.h"
#include "gui/main_window/map_picture.h"
#include "gui/main_window/pointer_focus.h"
#include "gui/main_window/search_controls.h"
#include "gui/main_window/spoken_changes.h"
#include "gui/main_window/window_menus.h"
#include "gui/main_window/world_clocks_link.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include <optional>

#include "gui/services/error_guard.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/paint_box.h"
#include "timecalc/calendar.h"
#include "timecalc/clock_values.h"
#include "timecalc/shown_moment.h"
#include "timecalc/time_diff.h"
#include "timecalc/zone_now.h"

namespace horavia {

main_form::main_form(app_state& state, const services& sv, const QString& app_dir, QWidget* parent)
    : QMainWindow(parent), state_(state), sv_(sv) {
    setObjectName(QStringLiteral("MainForm"));
    state_.app_dir = to_utf8(app_dir);
    build_layout();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    form_create();

    wire_map_events();
    wire_parts();
    name_controls(*this, *clocks_, *map_paint_box_);
    qApp->installEventFilter(this);
    ticker_ = std::make_unique<clock_ticker>(this);
    connect(ticker_.get(), &clock_ticker::ticked, this, [this] { clock_timer_timer(); });
}

main_form::~main_form() {
    qApp->removeEventFilter(this);
    form_destroy();
}

void main_form::guarded(const std::function<void()>& step) {
    run_guarded(sv_, step);
}

void main_form::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_once_) {
        shown_once_ = true;
        form_show();
        map_paint_box_->invalidate(); // the first full paint follows the restored settings
    }
}

// The right-button menu opens anywhere on the window, but only while the map is unlocked.
void main_form::contextMenuEvent(QContextMenuEvent* event) {
    city_->popup_at(event->globalPos());
    event->accept();
}

// Watches the events of this window's controls (the filter is the
// application's, so it sees every window's) and passes the ones that several
// controls share to the concern they belong to. It consumes only what the
// window must see first: key-downs (the key preview), the city and Plan
// shortcuts an edit would take for itself, Alt+M (one am/pm button, not a
// hop between the two), the context menu the Menu key asks for (the city
// menu opens from the key instead of an edit's own), and hints while they
// are off.
bool main_form::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the application passes here: the kinds the window acts
    // on are picked out first, before any look at whose event it is.
    switch (event->type()) {
    case QEvent::ToolTip:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseMove:
    case QEvent::FocusIn:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::WindowDeactivate:
        break;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
    if (!watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto* control = static_cast<QWidget*>(watched);
    if (control->window() != this)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip:
        return menus_->hints_filter();
    case QEvent::ShortcutOverride:
        return city_->shortcut_filter(static_cast<QKeyEvent*>(event)) ||
               menus_->plan_shortcut_filter(static_cast<QKeyEvent*>(event));
    case QEvent::Shortcut:
        return entry_->ampm_shortcut(control);
    case QEvent::ContextMenu:
        return city_commands::keyboard_menu_filter(static_cast<QContextMenuEvent*>(event));
    case QEvent::KeyPress:
        return entry_->key_down(control, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        entry_->key_up(control, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseMove:
        if (control != map_paint_box_) // the map's moves are its own handler's
            focus_->control_mouse_move(control);
        break;
    case QEvent::FocusIn:
        focus_->control_focus_in(control);
        break;
    case QEvent::WindowDeactivate:
        if (control == this)
            entry_->forget_keys_down();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

map_point main_form::city_pos(std::int32_t city_ind) const {
    const city_rec& c = city_at(state_.data, city_ind);
    return {c.x, c.y};
}

main_form::part_refs main_form::parts() const {
    return {map_paint_box_, *clocks_, *entry_, *focus_, *search_, *menus_, *ticker_, *picture_, *city_};
}

// The update cycle: every event that moves the current point, changes the date
// or changes a clock ends in update_time. The clock timer keeps the Here clock
// and the title following the time. They stay in this file beside the
// constructor, so that the path from a typed time to the other clock reads
// in one place.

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
