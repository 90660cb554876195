// The map's right-button menu: adding, editing and deleting cities and
// choosing the home base. The shortcuts work whenever the main window has the
// focus, as menu shortcuts do; only opening the menu with a right click
// depends on the lock.
//
// Adding, editing and the home base leave the clocks for the next update,
// which takes the city nearest to the current point; a deletion runs that
// update at once, so the deleted city is not shown a moment longer.

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "data/city_list.h"
#include "gui/city_dialog/add_city_form.h"
#include "gui/main_window/main_form.h"
#include "gui/widgets/paint_box.h"

namespace horavia {

void main_form::wire_city_commands() {
    // The menu is a child that is never shown until a right click; its
    // shortcuts must work without it, so the actions also belong to the window.
    for (QAction* a : {add_city_itm_, edit_city_itm_, delete_city_itm_, home_city_itm_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(add_city_itm_, &QAction::triggered, this, [this] { add_city_itm_click(); });
    connect(edit_city_itm_, &QAction::triggered, this, [this] { edit_city_itm_click(); });
    connect(delete_city_itm_, &QAction::triggered, this, [this] { delete_city_itm_click(); });
    connect(home_city_itm_, &QAction::triggered, this, [this] { home_city_itm_click(); });
}

// An edit would take Ctrl+A (select all), Ctrl+E, Ctrl+D or Ctrl+B for its own
// editing keys; the menu's shortcuts win, as they do over any control.
bool main_form::city_shortcut_filter(const QKeyEvent* event) const {
    const QKeySequence pressed(event->keyCombination());
    for (const QAction* a : {add_city_itm_, edit_city_itm_, delete_city_itm_, home_city_itm_}) {
        if (a->shortcut() == pressed)
            return true; // not accepted: the shortcut runs
    }
    return false;
}

// Shift+F10 and the Menu key open the city menu, by the same rule as a right
// click (only while the map is unlocked), at the current city's marker with
// its first entry chosen, so Enter or the entries' letters go on from there.
void main_form::open_city_menu_by_key() {
    if (state_.settings.map_locked)
        return;
    const map_point at = city_pos(state_.sel.curr_city_ind);
    map_popup_menu_->popup(map_paint_box_->mapToGlobal(QPoint(at.x, at.y)));
    map_popup_menu_->setActiveAction(add_city_itm_);
}

// The key itself opens the city menu (open_city_menu_by_key); the context
// menu event the platform makes of it too must not open an edit's own menu.
bool main_form::keyboard_menu_filter(const QContextMenuEvent* event) const {
    return event->reason() == QContextMenuEvent::Keyboard;
}

city_markers main_form::markers() {
    return {[this](std::int32_t i) { map_obj_->wipe_location(i); },
            [this](std::int32_t i) { map_obj_->draw_location(i); }};
}

namespace {

// A list that will not be saved takes no changes: the user would lose them
// at exit without a word. Says why, and returns true, when it refuses.
bool refused_while_unsaved(const app_state& state, message_service& messages) {
    const std::optional<std::string> why = city_list_change_refusal(state);
    if (why)
        messages.show_message(*why);
    return why.has_value();
}

} // namespace

void main_form::add_city_itm_click() {
    if (refused_while_unsaved(state_, sv_.messages))
        return;
    run_city_dialog(state_, sv_, city_dialog_mode::add, map_obj_->size(), markers(), this);
}

void main_form::edit_city_itm_click() {
    if (refused_while_unsaved(state_, sv_.messages))
        return;
    run_city_dialog(state_, sv_, city_dialog_mode::edit, map_obj_->size(), markers(), this);
}

void main_form::delete_city_itm_click() {
    if (refused_while_unsaved(state_, sv_.messages))
        return;
    guarded([this] {
        const delete_prompt p = delete_city_prompt(state_);
        if (p.refused) {
            sv_.messages.show_message(p.text);
            return;
        }
        if (sv_.messages.ask(dialog_kind::warning, p.text, dialog_buttons::yes_no) != dialog_answer::yes)
            return;
        map_obj_->wipe_location(state_.sel.curr_city_ind);
        delete_city(state_);
        // The deleted city must not stay on screen: the nearest remaining one
        // to the current point takes its place now, as the next pointer move
        // would make it.
        update_time(state_.sel.curr_pos);
    });
}

void main_form::home_city_itm_click() {
    if (refused_while_unsaved(state_, sv_.messages))
        return;
    guarded([this] {
        const home_base_change h = set_home_base(state_);
        map_obj_->wipe_location(h.old_home_ind);
        map_obj_->draw_location(state_.sel.home_city_ind);
        sv_.messages.ask(dialog_kind::information, h.notice, dialog_buttons::ok);
    });
}

} // namespace horavia
