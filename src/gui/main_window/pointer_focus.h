#pragma once
// The input focus that follows the pointer over the main window's panels,
// the clock panel that last had the focus, and pressing and releasing the
// panels' buttons and up-downs. Resting the pointer on an edit focuses it;
// a move over the panels settles the focus on the search edit, unless a
// button is held.
//
// It moves the focus and nothing else: what follows from a move, a release
// or a clock panel gaining the focus is the window's, asked for by a signal.

#include <QObject>

#include <cstdint>
#include <vector>

class QLineEdit;
class QWidget;

namespace horavia {

class clock_panel;
class date_controls;
class search_controls;

class pointer_focus : public QObject {
    Q_OBJECT

public:
    // Wires the presses and releases of the panels' buttons and up-downs.
    // A move over one of `move_targets`, or over a panel's own labels,
    // buttons and up-downs, is a move over the panels. All of them must
    // outlive the part.
    pointer_focus(const clock_panel& here, const clock_panel& there, const date_controls& date,
                  const search_controls& search, std::vector<const QObject*> move_targets);

    // Passed on by the window's event filter, for its own controls.
    void control_focus_in(const QWidget* control);
    void control_mouse_move(const QWidget* control);

    // Focusing a control also brings its window forward when it is not the active one.
    void focus_control(QWidget* control);
    void focus_search_edit();
    // The end of a move over the panels or the map: the search edit takes the
    // focus unless a button is held.
    void settle_focus();
    // Something was typed into an edit: the count of moves towards resting starts again.
    void forget_hover() { edit_hover_count_ = 0; }

    bool button_down() const { return button_down_; }

signals:
    // The focus arrived in a clock panel from outside it.
    void clock_entered(bool here);
    // The pointer moved over the panels (not over an edit).
    void pointer_over_panels();
    // A button or up-down of the panels was let go, or an up-down's wheel turned.
    void buttons_released();

private:
    void wire_events();
    void edit_mouse_move(QLineEdit* edit);
    bool is_panel_move_target(const QObject* control) const;
    QLineEdit* rest_edit_of(const QObject* control) const;
    const clock_panel* panel_of(const QObject* control) const;

    const clock_panel& here_;
    const clock_panel& there_;
    const date_controls& date_;
    const search_controls& search_;
    std::vector<const QObject*> move_targets_;
    const clock_panel* focus_panel_ = nullptr; // the clock panel that last had the focus
    bool button_down_ = false;
    std::int32_t edit_hover_count_ = 0;
};

} // namespace horavia
