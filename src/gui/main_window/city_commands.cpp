#include "gui/main_window/city_commands.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>

#include "data/city_list.h"
#include "gui/city_dialog/add_city_form.h"
#include "gui/services/error_guard.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/paint_box.h"
#include "map/map_obj.h"

namespace horavia {

city_commands::city_commands(QMainWindow* window, app_state& state, const services& sv, map_obj& map,
                             const paint_box& map_paint_box)
    : window_(window), state_(state), sv_(sv), map_(map), map_paint_box_(map_paint_box) {
    build(window);
    wire_events();
}

void city_commands::build(QMainWindow* window) {
    menu_ = new QMenu(window);
    menu_->setObjectName(QStringLiteral("MapPopupMenu"));
    add_city_itm_ = menu_item(menu_, "AddCityItm", tr("&Add City"));
    add_city_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    edit_city_itm_ = menu_item(menu_, "EditCityItm", tr("&Edit City"));
    edit_city_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    delete_city_itm_ = menu_item(menu_, "DeleteCityItm", tr("&Delete City"));
    delete_city_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    home_city_itm_ = menu_item(menu_, "HomeCityItm", tr("Home &Base"));
    home_city_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
}

void city_commands::wire_events() {
    // The menu is a child that is never shown until a right click; its
    // shortcuts must work without it, so the actions also belong to the window.
    for (QAction* a : {add_city_itm_, edit_city_itm_, delete_city_itm_, home_city_itm_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(a);
    }
    connect(add_city_itm_, &QAction::triggered, this, [this] { add_city_itm_click(); });
    connect(edit_city_itm_, &QAction::triggered, this, [this] { edit_city_itm_click(); });
    connect(delete_city_itm_, &QAction::triggered, this, [this] { delete_city_itm_click(); });
    connect(home_city_itm_, &QAction::triggered, this, [this] { home_city_itm_click(); });
}

// The right-button menu opens anywhere on the window, but only while the map is unlocked.
void city_commands::popup_at(QPoint global_pos) {
    if (!state_.settings.map_locked)
        menu_->popup(global_pos);
}

// An edit would take Ctrl+A (select all), Ctrl+E, Ctrl+D or Ctrl+B for its own
// editing keys; the menu's shortcuts win, as they do over any control.
bool city_commands::shortcut_filter(const QKeyEvent* event) const {
    const QKeySequence pressed(event->keyCombination());
    for (const QAction* a : {add_city_itm_, edit_city_itm_, delete_city_itm_, home_city_itm_}) {
        if (a->shortcut() == pressed)
            return true; // not accepted: the shortcut runs
    }
    return false;
}

// By the same rule as a right click (only while the map is unlocked), at the
// current city's marker with its first entry chosen, so Enter or the
// entries' letters go on from there.
void city_commands::open_menu_by_key() {
    if (state_.settings.map_locked)
        return;
    const city_rec& c = city_at(state_.data, state_.sel.curr_city_ind);
    menu_->popup(map_paint_box_.mapToGlobal(QPoint(c.x, c.y)));
    menu_->setActiveAction(add_city_itm_);
}

bool city_commands::keyboard_menu_filter(const QContextMenuEvent* event) {
    return event->reason() == QContextMenuEvent::Keyboard;
}

city_markers city_commands::markers() {
    return {[this](std::int32_t i) { map_.wipe_location(i); },
            [this](std::int32_t i) { map_.draw_location(i); }};
}

// A list that will not be saved takes no changes: the user would lose them
// at exit without a word. Says why, and returns true, when it refuses.
bool city_commands::refused_while_unsaved() {
    const std::optional<std::string> why = city_list_change_refusal(state_);
    if (why)
        sv_.messages.show_message(*why);
    return why.has_value();
}

void city_commands::add_city_itm_click() {
    if (refused_while_unsaved())
        return;
    run_city_dialog(state_, dialog_memory_, sv_, city_dialog_mode::add, map_.size(), markers(), window_);
}

void city_commands::edit_city_itm_click() {
    if (refused_while_unsaved())
        return;
    run_city_dialog(state_, dialog_memory_, sv_, city_dialog_mode::edit, map_.size(), markers(), window_);
}

void city_commands::delete_city_itm_click() {
    if (refused_while_unsaved())
        return;
    run_guarded(sv_, [this] {
        const delete_prompt p = delete_city_prompt(state_);
        if (p.refused) {
            sv_.messages.show_message(p.text);
            return;
        }
        if (sv_.messages.ask(dialog_kind::warning, p.text, dialog_buttons::yes_no) != dialog_answer::yes)
            return;
        map_.wipe_location(state_.sel.curr_city_ind);
        delete_city(state_);
        // The deleted city must not stay on screen: the nearest remaining one
        // to the current point takes its place now, as the next pointer move
        // would make it.
        emit current_city_deleted();
    });
}

void city_commands::home_city_itm_click() {
    if (refused_while_unsaved())
        return;
    run_guarded(sv_, [this] {
        const home_base_change h = set_home_base(state_);
        map_.wipe_location(h.old_home_ind);
        map_.draw_location(state_.sel.home_city_ind);
        sv_.messages.ask(dialog_kind::information, h.notice, dialog_buttons::ok);
    });
}

} // namespace horavia
