#include "gui/main_window/pointer_focus.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>

#include "gui/main_window/clock_panel.h"
#include "gui/main_window/date_controls.h"
#include "gui/main_window/search_controls.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"

namespace horavia {

pointer_focus::pointer_focus(const clock_panel& here, const clock_panel& there, const date_controls& date,
                             const search_controls& search, std::vector<const QObject*> move_targets)
    : here_(here), there_(there), date_(date), search_(search), move_targets_(std::move(move_targets)) {
    wire_events();
}

void pointer_focus::wire_events() {
    // The 21 controls whose press holds the focus where it is until the release.
    std::vector<push_button*> buttons{search_.search_button()};
    std::vector<up_down*> updowns{date_.day_updown(), date_.month_updown()};
    for (const clock_panel* c : {&here_, &there_}) {
        updowns.push_back(c->hrs_updown());
        updowns.push_back(c->mins_updown());
        buttons.insert(buttons.end(), c->buttons().begin(), c->buttons().end());
        buttons.push_back(c->ampm_button());
    }
    const auto down = [this] { button_down_ = true; };
    const auto up = [this] {
        button_down_ = false;
        emit buttons_released();
    };
    for (push_button* b : buttons) {
        connect(b, &push_button::mouse_pressed, this, down);
        connect(b, &push_button::mouse_released, this, up);
    }
    for (up_down* u : updowns) {
        connect(u, &up_down::mouse_pressed, this, down);
        connect(u, &up_down::mouse_released, this, up);
        // A turn of the wheel ends as a click's release does: both clocks follow.
        connect(u, &up_down::wheel_turned, this, up);
    }
}

const clock_panel* pointer_focus::panel_of(const QObject* control) const {
    for (const clock_panel* p : {&here_, &there_}) {
        if (p->owns(control))
            return p;
    }
    return nullptr;
}

// Focus arriving in a clock panel from outside it makes that clock the
// input clock; moving within a panel, or leaving one, changes nothing.
void pointer_focus::control_focus_in(const QWidget* control) {
    const clock_panel* p = panel_of(control);
    if (p == focus_panel_)
        return;
    focus_panel_ = p;
    if (p != nullptr)
        emit clock_entered(p->here());
}

void pointer_focus::control_mouse_move(const QWidget* control) {
    if (QLineEdit* e = rest_edit_of(control))
        edit_mouse_move(e);
    else if (is_panel_move_target(control))
        emit pointer_over_panels();
}

// The day, month, clock and search edits.
QLineEdit* pointer_focus::rest_edit_of(const QObject* control) const {
    for (QLineEdit* e : {date_.day_edit(), date_.month_edit(), here_.hrs_edit(), here_.mins_edit(),
                         there_.hrs_edit(), there_.mins_edit(), search_.search_edit()}) {
        if (control == e)
            return e;
    }
    return nullptr;
}

bool pointer_focus::is_panel_move_target(const QObject* control) const {
    return std::find(move_targets_.begin(), move_targets_.end(), control) != move_targets_.end() ||
           search_.is_move_target(control) || date_.is_move_target(control) ||
           here_.is_move_target(control) || there_.is_move_target(control);
}

// Resting the pointer on an edit focuses it and selects its text: every third
// move over the edits, counted together for all of them.
void pointer_focus::edit_mouse_move(QLineEdit* edit) {
    if (++edit_hover_count_ <= 2)
        return;
    edit_hover_count_ = 0;
    focus_control(edit);
    edit->selectAll();
}

void pointer_focus::settle_focus() {
    if (!button_down_)
        focus_search_edit();
}

void pointer_focus::focus_search_edit() {
    focus_control(search_.search_edit());
}

void pointer_focus::focus_control(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    if (!control->window()->isActiveWindow())
        control->window()->activateWindow();
}

} // namespace horavia
