#include "gui/main_window/keyboard_entry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include <algorithm>

#include "data/app_state.h"
#include "gui/main_window/clock_panel.h"
#include "gui/main_window/date_controls.h"
#include "gui/services/error_guard.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"

namespace horavia {
namespace {

const QChar backspace(8);

// Keys that alone change no control stay with the toolkit, which uses Alt for
// the menu bar; Tab and Backtab are its focus navigation.
bool left_to_toolkit(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// The character a key-down types, if any: one printable character typed
// without Ctrl, Alt or Meta.
QChar typed_character(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return {};
    return text.at(0);
}

// Shift+F10 and the Menu key open a window's context menu from the keyboard.
bool opens_context_menu(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return (event->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

// Space and Enter press the focused button, as they do in any dialog.
bool presses_button(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    return mods == Qt::NoModifier && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

bool all_of(const QString& text, bool (*keep)(QChar)) {
    return std::all_of(text.begin(), text.end(), keep);
}

bool ascii_digit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool ascii_letter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

keyboard_entry::keyboard_entry(const clock_state& clocks, const services& sv, clock_panel& here,
                               clock_panel& there, date_controls& date, QLineEdit* search_edit)
    : clocks_(clocks), sv_(sv), here_(here), there_(there), date_(date), search_edit_(search_edit) {
    wire_events();
}

void keyboard_entry::wire_events() {
    for (clock_panel* c : {&here_, &there_}) {
        for (QLineEdit* e : {c->hrs_edit(), c->mins_edit()})
            connect(e, &QLineEdit::textChanged, this, [this, e] { edit_change(e); });
    }
    for (clock_panel* c : {&here_, &there_}) {
        for (up_down* u : {c->hrs_updown(), c->mins_updown()})
            connect(u, &up_down::clicked, this,
                    [this, u] { run_guarded(sv_, [this, u] { up_down_click(u); }); });
        for (QLineEdit* e : {c->hrs_edit(), c->mins_edit()})
            accept_digits_only(e);
        push_button* b = c->ampm_button();
        connect(b, &QPushButton::clicked, this, [this, b] { ampm_button_click(b); });
    }
    // A step of the date is the user at work on the clocks too.
    for (up_down* u : {date_.day_updown(), date_.month_updown()})
        connect(u, &up_down::clicked, this, [this] { touch_clocks(); });
}

// The user is setting the clocks: the timer leaves the Here clock alone for
// the next ten seconds.
void keyboard_entry::touch_clocks() {
    last_edit_tick_ = sv_.ticks.tick_ms();
}

bool keyboard_entry::clocks_left_alone() const {
    return sv_.ticks.tick_ms() / 1000 > last_edit_tick_ / 1000 + 10;
}

// Every change of a clock edit, typed or written by the program, restarts the
// timer's ten-second grace and carries the value into the paired up-down.
void keyboard_entry::edit_change(QLineEdit* edit) {
    run_guarded(sv_, [this, edit] {
        last_edit_tick_ = sv_.ticks.tick_ms();
        if (clock_panel* p = panel_of(edit))
            p->carry_into_updown(edit);
    });
}

clock_panel* keyboard_entry::panel_of(const QObject* control) const {
    for (clock_panel* p : {&here_, &there_}) {
        if (p->owns(control))
            return p;
    }
    return nullptr;
}

clock_panel& keyboard_entry::active_clock() const {
    return clocks_.here_active ? here_ : there_;
}

QLineEdit* keyboard_entry::digit_edit(const QObject* control) const {
    if (control == date_.day_edit())
        return date_.day_edit();
    for (const clock_panel* c : {&here_, &there_}) {
        for (QLineEdit* e : {c->hrs_edit(), c->mins_edit()}) {
            if (control == e)
                return e;
        }
    }
    return nullptr;
}

QLineEdit* keyboard_entry::entry_edit_of(const QObject* control) const {
    return control == date_.month_edit() ? date_.month_edit() : digit_edit(control);
}

// The window sees every key-down before the focused control. Apart from
// backspace, each is consumed once it has been seen here; what it types
// still reaches the focused edit through that edit's character filter. So
// arrows, Delete, Home and End do nothing inside the edits.
bool keyboard_entry::key_down(QWidget* control, QKeyEvent* event) {
    note_key_press(event);
    // The menu bar's keyboard navigation (after Alt) is the toolkit's own menu loop.
    if (qobject_cast<const QMenuBar*>(control) != nullptr || left_to_toolkit(event->key()))
        return false;
    const int key = event->key();
    if (opens_context_menu(event)) {
        emit city_menu_wanted();
        return true;
    }
    if (auto* b = qobject_cast<push_button*>(control); b != nullptr && panel_of(b) && presses_button(event)) {
        panel_button_key(b);
        return true;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        ctrl_key(key);
    } else {
        switch (key) {
        case Qt::Key_Left:
            emit arrow_pressed(arrow_dir::left);
            break;
        case Qt::Key_Up:
            emit arrow_pressed(arrow_dir::up);
            break;
        case Qt::Key_Right:
            emit arrow_pressed(arrow_dir::right);
            break;
        case Qt::Key_Down:
            emit arrow_pressed(arrow_dir::down);
            break;
        default:
            break;
        }
    }
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit != nullptr && (event->modifiers() & Qt::ControlModifier))
        edit_clipboard_key(edit, key);
    if (key == Qt::Key_Backspace) {
        if (edit != nullptr)
            type_character(edit, backspace); // the filter sees it; the edit deletes
        return false;
    }
    const QChar c = typed_character(event);
    if (edit != nullptr && !c.isNull())
        type_character(edit, c);
    return true;
}

void keyboard_entry::ctrl_key(int key) {
    switch (key) {
    case Qt::Key_C:
        emit close_wanted();
        break;
    case Qt::Key_H:
        emit focus_wanted(here_.hrs_edit());
        break;
    case Qt::Key_M:
        if (!clocks_.hrs24_mode)
            ampm_button_click(active_clock().ampm_button());
        break;
    case Qt::Key_N:
        emit search_next_wanted();
        break;
    case Qt::Key_S:
        // Also when the edit has the focus already: the next query replaces the last.
        emit focus_wanted(search_edit_);
        search_edit_->selectAll();
        break;
    case Qt::Key_T:
        emit focus_wanted(there_.hrs_edit());
        break;
    default:
        break;
    }
}

// Runs the edit's character filter and, when the character is kept, types
// it; returns whether it was kept. Backspace is only filtered: the edit
// itself deletes.
bool keyboard_entry::type_character(QLineEdit* edit, QChar c) {
    bool keep = true; // the search edit takes every character
    if (digit_edit(edit)) {
        keep = edit_key_press(c);
    } else if (edit == date_.month_edit()) {
        keep = month_edit_key_press(c);
    }
    if (keep && (edit == date_.day_edit() || edit == date_.month_edit()))
        touch_clocks();
    if (keep && c != backspace && !edit->isReadOnly())
        edit->insert(QString(c)); // runs the edit's change handler
    return keep;
}

// The edits' own paste, cut and undo, which the key preview would swallow:
// the search edit takes all three; the day, month and clock edits take a
// paste only, and only of what typing could have put there.
void keyboard_entry::edit_clipboard_key(QLineEdit* edit, int key) {
    if (edit->isReadOnly())
        return;
    if (edit == search_edit_) {
        if (key == Qt::Key_V)
            edit->paste();
        else if (key == Qt::Key_X)
            edit->cut();
        else if (key == Qt::Key_Z)
            edit->undo();
        return;
    }
    if (key == Qt::Key_V && entry_edit_of(edit) != nullptr)
        paste_into_entry(edit);
}

// Digits into the day and clock edits, letters into the month edit, and only
// when the whole of it fits; anything else is left out, as a typed character would be.
void keyboard_entry::paste_into_entry(QLineEdit* edit) {
    const QString text = QGuiApplication::clipboard()->text();
    const bool digits = digit_edit(edit) != nullptr;
    if (text.isEmpty() || !all_of(text, digits ? ascii_digit : ascii_letter))
        return;
    if (edit->text().size() - edit->selectedText().size() + text.size() > edit->maxLength())
        return;
    if (digits)
        typing_ = true;
    emit entry_typed();
    edit->insert(text); // runs the edit's change handler
}

bool keyboard_entry::edit_key_press(QChar c) {
    typing_ = true;
    const bool keep = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == backspace;
    emit entry_typed();
    return keep;
}

bool keyboard_entry::month_edit_key_press(QChar c) {
    const bool keep = date_.month_takes(c);
    emit entry_typed();
    return keep;
}

// A key counts as down from its press in this window until its release. A
// box that takes the front forgets them all: the key that closes it (Enter,
// Escape) was pressed there, and its release, which comes here once the box
// has gone, is no key-up of an edit.
void keyboard_entry::note_key_press(const QKeyEvent* event) {
    keys_down_.insert(event->key());
}

void keyboard_entry::forget_keys_down() {
    keys_down_.clear();
}

// Every key release in the day, month and clock edits carries what was typed
// over to the other clock.
void keyboard_entry::key_up(const QWidget* control, const QKeyEvent* event) {
    if (!keys_down_.contains(event->key()))
        return;
    // A held key repeats its press and release here; the one real release ends it.
    if (event->isAutoRepeat())
        return;
    keys_down_.remove(event->key());
    if (entry_edit_of(control) == nullptr)
        return;
    emit recompute_wanted();
}

// Both am/pm buttons show "a&m", so Alt+M alone would only move the focus
// between them: it toggles the active clock's button, as Ctrl+M does, and the
// other clock follows at once (no key-up of an edit will come for it).
bool keyboard_entry::ampm_shortcut(const QObject* control) {
    if (control != here_.ampm_button() && control != there_.ampm_button())
        return false;
    if (!clocks_.hrs24_mode) {
        ampm_button_click(active_clock().ampm_button());
        emit recompute_wanted();
    }
    return true;
}

// Space or Enter on a preset or am/pm button: its click, and then, as the
// pointer's release would, both clocks recomputed; the focus stays, so Tab
// goes on from the button.
void keyboard_entry::panel_button_key(push_button* button) {
    button->click();
    emit recompute_wanted();
}

void keyboard_entry::finish_typing() {
    if (!typing_)
        return;
    typing_ = false; // cleared first: a failing check reports once
    edit_checks();
}

// Throws convert_error at the first edit that holds no number, leaving the
// later ones as they are.
void keyboard_entry::edit_checks() {
    const bool hrs24 = clocks_.hrs24_mode;
    for (clock_panel* c : {&here_, &there_})
        c->fill_empty_edits(hrs24);
    for (clock_panel* c : {&here_, &there_}) {
        c->bring_into_range(c->hrs_edit());
        c->bring_into_range(c->mins_edit());
    }
    for (clock_panel* c : {&here_, &there_}) {
        c->pad_edit(c->hrs_edit(), hrs24);
        c->pad_edit(c->mins_edit(), hrs24);
    }
}

// After each step of a clock up-down. A minutes step ends on 55 at most, so
// the edit never shows 56 to 59 from stepping, while typed minutes up to 59
// stay valid; the position is pulled to 55 too, so the next step down from
// "55" gives "50".
void keyboard_entry::up_down_click(up_down* updown) {
    emit focus_wanted(updown);
    if (updown->max() == 59) {
        updown->set_max(55);
        updown->set_position(updown->position());
    }
    if (clock_panel* p = panel_of(updown))
        p->write_edit(updown, clocks_.hrs24_mode); // runs edit_change when the text changes
    if (updown->max() == 55)
        updown->set_max(59);
}

// The other clock follows at the next recomputation (the button's release,
// or the key release after Ctrl+M).
void keyboard_entry::ampm_button_click(push_button* button) {
    if (clocks_.hrs24_mode)
        return;
    if (clock_panel* c = panel_of(button)) {
        c->toggle_half_of_day();
        touch_clocks(); // else the next tick would put Now back
    }
}

} // namespace horavia
