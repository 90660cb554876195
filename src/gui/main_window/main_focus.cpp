// The active clock, the input focus that follows the pointer, and pressing
// and releasing the panels' buttons and up-downs.

#include <QLabel>
#include <QLineEdit>

#include "gui/main_window/date_controls.h"
#include "gui/main_window/keyboard_entry.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/search_controls.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"

namespace horavia {

void main_form::wire_focus_events() {
    // The 21 controls whose press holds the focus where it is until the release.
    std::vector<push_button*> buttons{search_->search_button()};
    std::vector<up_down*> updowns{date_->day_updown(), date_->month_updown()};
    for (clock_panel* c : {here_.get(), there_.get()}) {
        updowns.push_back(c->hrs_updown());
        updowns.push_back(c->mins_updown());
        buttons.insert(buttons.end(), c->buttons().begin(), c->buttons().end());
        buttons.push_back(c->ampm_button());
    }
    for (push_button* b : buttons) {
        connect(b, &push_button::mouse_pressed, this, [this] { button_mouse_down(); });
        connect(b, &push_button::mouse_released, this, [this] { button_mouse_up(); });
    }
    for (up_down* u : updowns) {
        connect(u, &up_down::mouse_pressed, this, [this] { button_mouse_down(); });
        connect(u, &up_down::mouse_released, this, [this] { button_mouse_up(); });
        // A turn of the wheel ends as a click's release does: both clocks follow.
        connect(u, &up_down::wheel_turned, this, [this] { button_mouse_up(); });
    }
}

// With the There clock active both day labels stay empty: the computation
// writes them only for the Here clock, and making it active again leaves
// them for the next recomputation to fill.
void main_form::set_here_there(bool here) {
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

// Focus arriving in a clock panel from outside it makes that clock the
// input clock; moving within a panel, or leaving one, changes nothing.
void main_form::control_focus_in(const QWidget* control) {
    const clock_panel* p = panel_of(control);
    if (p == focus_panel_)
        return;
    focus_panel_ = p;
    if (p != nullptr)
        clock_panel_enter(*p);
}

void main_form::clock_panel_enter(const clock_panel& panel) {
    set_here_there(panel.here());
}

void main_form::control_mouse_move(const QWidget* control) {
    if (QLineEdit* e = entry_edit_of(control))
        edit_mouse_move(e);
    else if (control == search_->search_edit())
        edit_mouse_move(search_->search_edit());
    else if (is_panel_move_target(control))
        panel_mouse_move();
}

bool main_form::is_panel_move_target(const QObject* control) const {
    return control == info_panel_ || control == location_label_ || control == location_val_label_ ||
           search_->is_move_target(control) || date_->is_move_target(control) ||
           here_->is_move_target(control) || there_->is_move_target(control);
}

void main_form::panel_mouse_move() {
    guarded([this] { form_mouse_move(); });
}

// The common end of pointer moves over the panels and the map: the date edits
// show the date again, typed clock values are normalised, and the focus goes
// to the search edit unless a button is held.
void main_form::form_mouse_move() {
    date_->refresh_date_edits();
    entry_->finish_typing();
    if (!state_.entry.button_down)
        focus_control(search_->search_edit());
}

// Resting the pointer on an edit focuses it and selects its text: every third
// move over the edits, counted together for all of them.
void main_form::edit_mouse_move(QLineEdit* edit) {
    if (++state_.entry.edit_hover_count <= 2)
        return;
    state_.entry.edit_hover_count = 0;
    focus_control(edit);
    edit->selectAll();
}

void main_form::button_mouse_down() {
    state_.entry.button_down = true;
}

void main_form::button_mouse_up() {
    guarded([this] {
        state_.entry.button_down = false;
        update_time(city_pos(state_.sel.curr_city_ind));
        focus_control(search_->search_edit());
    });
}

QLineEdit* main_form::entry_edit_of(const QObject* control) const {
    for (QLineEdit* e : {date_->day_edit(), date_->month_edit(), here_->hrs_edit(), here_->mins_edit(),
                         there_->hrs_edit(), there_->mins_edit()}) {
        if (control == e)
            return e;
    }
    return nullptr;
}

// Focusing a control also brings the window forward when it is not the active one.
void main_form::focus_control(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    if (!isActiveWindow())
        activateWindow();
}

} // namespace horavia
