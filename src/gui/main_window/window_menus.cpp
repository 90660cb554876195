/*
 * Builds the Options and Help menus and turns their clicks into changes of the settings or into
 * signals. The settings in the program state are the truth and the check marks only follow them:
 * the hints and exact rule handlers flip the setting, then set the mark from it. Day and Night,
 * Lock Map and the planner change nothing here; their clicks are passed on as signals. The two
 * filters only answer questions about an event and consume nothing themselves.
 */
#include "gui/main_window/window_menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <utility>

#include "data/app_state.h"
#include "gui/about/about_form.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/help_viewer.h"
#include "timecalc/exact_dst.h"

namespace horavia {

window_menus::window_menus(QMainWindow* window, app_state& state, const services& sv, QString help_file)
    : window_(window), state_(state), sv_(sv), help_file_(std::move(help_file)) {
    // The actions are null until build() has made them, and wire_events() connects to them, so the
    // order is fixed.
    build(window);
    wire_events();
}

void window_menus::build(QMainWindow* window) {
    QMenu* options = window->menuBar()->addMenu(tr("&Options"));
    // world_clocks_link finds this menu by its object name; under another name its own items would
    // silently not be added.
    options->setObjectName(QStringLiteral("OptionsItm"));
    hints_itm_ = menu_item(options, "HintsItm", tr("&Hints"));
    hints_itm_->setCheckable(true);
    hints_itm_->setChecked(true);
    exact_dst_itm_ = menu_item(options, "ExactDstItm", tr("Exact &Daylight Saving"));
    exact_dst_itm_->setCheckable(true);
    exact_dst_itm_->setToolTip(tr("Daylight saving from the system's time-zone database"));
    day_night_itm_ = menu_item(options, "DayNightItm", tr("Day and &Night"));
    day_night_itm_->setCheckable(true);
    day_night_itm_->setToolTip(tr("Show where the sun is down at the time the clocks show"));
    lock_itm_ = menu_item(options, "LockItm", tr("&Lock Map"));
    lock_itm_->setCheckable(true);
    lock_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    lock_itm_->setToolTip(tr("Keep the There city where it is while the pointer moves"));
    options->addSeparator();
    plan_itm_ = menu_item(options, "PlanItm", tr("&Plan a Meeting..."));
    plan_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    plan_itm_->setToolTip(tr("The hours of the day side by side at the Here and There cities"));

    QMenu* help = window->menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpItm"));
    index_itm_ = menu_item(help, "IndexItm", tr("&Index"));
    index_itm_->setShortcut(QKeySequence(Qt::Key_F1)); // the desktop's key for a program's help
    index_itm_->setShortcutContext(Qt::WindowShortcut);
    about_itm_ = menu_item(help, "AboutItm", tr("&About"));
}

void window_menus::wire_events() {
    // Qt emits triggered for a click or a shortcut but not for setChecked(), so setting a mark
    // from code never runs a handler again.
    connect(hints_itm_, &QAction::triggered, this, [this] { hints_itm_click(); });
    connect(exact_dst_itm_, &QAction::triggered, this, [this] { exact_dst_itm_click(); });
    connect(index_itm_, &QAction::triggered, this, [this] { index_itm_click(); });
    connect(about_itm_, &QAction::triggered, this, [this] { about_itm_click(); });
    // Qt has already flipped the mark of a checkable item by now, while the setting is still the
    // old one; show_settings() brings the two together again.
    connect(day_night_itm_, &QAction::triggered, this, [this] { emit day_night_wanted(); });
    lock_itm_->setShortcutContext(Qt::WindowShortcut);
    connect(lock_itm_, &QAction::triggered, this, [this] { emit lock_wanted(); });
    plan_itm_->setShortcutContext(Qt::WindowShortcut);
    connect(plan_itm_, &QAction::triggered, this, [this] { emit plan_wanted(); });
}

void window_menus::show_settings() {
    hints_itm_->setChecked(state_.settings.hints_on);
    exact_dst_itm_->setChecked(state_.settings.exact_dst);
    day_night_itm_->setChecked(state_.settings.day_night);
    lock_itm_->setChecked(state_.settings.map_locked);
}

// The menu's own toggle has already flipped the check mark when this runs from
// a click; inverting the hint state keeps both in step either way.
void window_menus::hints_itm_click() {
    // From a click with hints on, the mark is already off and setChecked(false) changes nothing;
    // called directly, the mark is still on and that call clears it.
    state_.settings.hints_on = !state_.settings.hints_on;
    hints_itm_->setChecked(state_.settings.hints_on);
}

bool window_menus::hints_filter() const {
    return !state_.settings.hints_on;
}

void window_menus::start_exact_dst() {
    const exact_zone_report r = init_exact_zones(state_);
    // An empty report means there is nothing to tell, so no message appears.
    if (!r.empty())
        sv_.messages.show_message(exact_zone_message(state_.data, r));
}

void window_menus::exact_dst_itm_click() {
    state_.settings.exact_dst = !state_.settings.exact_dst;
    exact_dst_itm_->setChecked(state_.settings.exact_dst);
    // The zones are prepared before the signal, so that clocks worked out again in answer to it
    // find them. Switching the rule off skips this but still emits.
    if (state_.settings.exact_dst)
        start_exact_dst();
    emit exact_dst_toggled();
}

// An edit would not take Ctrl+P for itself today; the shortcut is let
// through all the same, as the city commands' are.
bool window_menus::plan_shortcut_filter(const QKeyEvent* event) const {
    // Key and modifiers must both match: Ctrl+Shift+P is not taken for Ctrl+P.
    return plan_itm_->shortcut() == QKeySequence(event->keyCombination());
}

void window_menus::index_itm_click() {
    // Made at the first call and kept for the later ones.
    if (!help_)
        help_ = new help_viewer(window_);
    if (!help_->show_help(help_file_, QStringLiteral("main")))
        sv_.messages.show_message(tr("Unable to open Help file)").toStdString());
}

void window_menus::about_itm_click() {
    run_about_box(window_);
}

} // namespace horavia
