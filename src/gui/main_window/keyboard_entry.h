#pragma once
// Typing and stepping in the clock and date edits, and the keyboard of the
// main window. The date controls step and take typed dates themselves
// (date_controls); what all entry edits share is here: the key preview,
// the character filters, carrying a typed value over at the key release,
// their paste, the window's Ctrl keys, and the memory of what is being typed.
//
// It changes the clock panels' controls and nothing of the model: whatever
// needs the window (recomputing the clocks, a move of the current point,
// the city menu, the focus) it asks for by a signal.

#include <QObject>
#include <QSet>

#include <cstdint>

#include "map/map_obj.h"
#include "platform/services.h"

class QChar;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace horavia {

class clock_panel;
class date_controls;
class push_button;
class up_down;
struct clock_state;

class keyboard_entry : public QObject {
    Q_OBJECT

public:
    // Wires the panels' and the date's up-downs, edits and am/pm buttons.
    // `clocks` gives the hour format and the active clock; all of them
    // must outlive the part.
    keyboard_entry(const clock_state& clocks, const services& sv, clock_panel& here, clock_panel& there,
                   date_controls& date, QLineEdit* search_edit);

    // The window's key preview: every key-down of the window's controls
    // passes here before the control sees it. True: the key-down is consumed.
    bool key_down(QWidget* control, QKeyEvent* event);
    void key_up(const QWidget* control, const QKeyEvent* event);
    // A box that takes the front: the keys pressed so far are not ours to release.
    void forget_keys_down();
    // Alt+M: true when it is for one of the am/pm buttons (and is then consumed).
    bool ampm_shortcut(const QObject* control);

    // Whether a clock edit holds what the user typed, not yet made whole.
    bool typing() const { return typing_; }
    // The clocks were set by the program (a preset, the planner): nothing typed is pending.
    void stop_typing() { typing_ = false; }
    // Makes typed clock values whole, when something was typed: empty edits
    // filled, values held to the up-downs' ranges, single digits padded.
    // Throws convert_error at the first edit that holds no number.
    void finish_typing();
    // Whether the user left the clocks alone for the timer's ten-second grace.
    bool clocks_left_alone() const;
    // When a clock edit last changed or the user last stepped or typed a date (tick_service).
    std::uint64_t last_edit_tick() const { return last_edit_tick_; }

signals:
    // Both clocks are to be worked out again from the input clock.
    void recompute_wanted();
    void arrow_pressed(arrow_dir direction);
    void close_wanted();
    void city_menu_wanted();
    void search_next_wanted();
    void focus_wanted(QWidget* control);
    // A character was kept in a day, month or clock edit.
    void entry_typed();

private:
    void wire_events();
    void note_key_press(const QKeyEvent* event);
    void ctrl_key(int key);
    bool type_character(QLineEdit* edit, QChar c);
    bool edit_key_press(QChar c);       // day and clock edits
    bool month_edit_key_press(QChar c); // month edit
    void edit_clipboard_key(QLineEdit* edit, int key);
    void paste_into_entry(QLineEdit* edit);
    void panel_button_key(push_button* button);
    void edit_checks();
    void up_down_click(up_down* updown);
    void ampm_button_click(push_button* button);
    void edit_change(QLineEdit* edit);
    void touch_clocks();
    clock_panel* panel_of(const QObject* control) const;
    clock_panel& active_clock() const;
    QLineEdit* digit_edit(const QObject* control) const;    // the day or a clock edit, else null
    QLineEdit* entry_edit_of(const QObject* control) const; // those and the month edit

    const clock_state& clocks_;
    const services& sv_;
    clock_panel& here_;
    clock_panel& there_;
    date_controls& date_;
    QLineEdit* search_edit_;
    bool typing_ = false;
    std::uint64_t last_edit_tick_ = 0; // milliseconds; see tick_service
    QSet<int> keys_down_;              // pressed in this window and not yet released
};

} // namespace horavia
