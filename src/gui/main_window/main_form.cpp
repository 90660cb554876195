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
#include <QMenu>
#include <QScreen>

#include "gui/services/error_guard.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/paint_box.h"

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

} // namespace horavia
