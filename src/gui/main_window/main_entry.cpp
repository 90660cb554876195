// Typing and stepping in the clock and date edits, and the keyboard.

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "gui/main_window/main_form.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"
#include "platform/number.h"
#include "timecalc/calendar.h"
#include "timecalc/entry_text.h"

namespace horavia {
namespace {

// Typing stops at three letters in the month edit; the program itself writes
// the locale's short name there, which may be longer.
constexpr int month_typing_limit = 3;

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

bool is_ascii_letter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

void main_form::wire_entry_events() {
    // Typed characters are filtered to digits before they arrive; the validator
    // holds pasted and dropped text to the same, so these edits only ever hold
    // a number, or a lone blank left by deleting the digit after one.
    const QRegularExpression digits(QStringLiteral("^ ?[0-9]*$"));
    for (clock_panel* c : {here_.get(), there_.get()}) {
        for (up_down* u : {c->hrs_updown(), c->mins_updown()})
            connect(u, &up_down::clicked, this, [this, u] { guarded([this, u] { up_down_click(u); }); });
        for (QLineEdit* e : {c->hrs_edit(), c->mins_edit()})
            e->setValidator(new QRegularExpressionValidator(digits, e));
        push_button* b = c->ampm_button();
        connect(b, &QPushButton::clicked, this, [this, b] { ampm_button_click(b); });
    }
    day_.edit->setValidator(new QRegularExpressionValidator(digits, day_.edit));
    for (const entry_pair* p : {&day_, &month_}) {
        up_down* u = p->updown;
        QLineEdit* e = p->edit;
        connect(u, &up_down::clicked, this, [this, u] { guarded([this, u] { date_up_down_click(u); }); });
        connect(e, &QLineEdit::textChanged, this, [this, e] { guarded([this, e] { date_edit_change(e); }); });
    }
}

QLineEdit* main_form::digit_edit(const QObject* control) const {
    if (control == day_.edit)
        return day_.edit;
    for (const clock_panel* c : {here_.get(), there_.get()}) {
        for (QLineEdit* e : {c->hrs_edit(), c->mins_edit()}) {
            if (control == e)
                return e;
        }
    }
    return nullptr;
}

QLineEdit* main_form::entry_edit_of(const QObject* control) const {
    return control == month_.edit ? month_.edit : digit_edit(control);
}

// The window sees every key-down before the focused control. Apart from
// backspace, each is consumed once it has been seen here; what it types
// still reaches the focused edit through that edit's character filter. So
// arrows, Delete, Home and End do nothing inside the edits.
bool main_form::form_key_down(QObject* watched, QKeyEvent* event) {
    const auto* w = qobject_cast<const QWidget*>(watched);
    // The menu bar's keyboard navigation (after Alt) is the toolkit's own menu loop.
    if (w == nullptr || w->window() != this || qobject_cast<const QMenuBar*>(w) != nullptr ||
        left_to_toolkit(event->key()))
        return false;
    const int key = event->key();
    guarded([this, event, key] {
        if (event->modifiers() & Qt::ControlModifier) {
            ctrl_key(key);
            return;
        }
        switch (key) {
        case Qt::Key_Left:
            move_via_arrow(arrow_dir::left);
            break;
        case Qt::Key_Up:
            move_via_arrow(arrow_dir::up);
            break;
        case Qt::Key_Right:
            move_via_arrow(arrow_dir::right);
            break;
        case Qt::Key_Down:
            move_via_arrow(arrow_dir::down);
            break;
        default:
            break;
        }
    });
    auto* edit = qobject_cast<QLineEdit*>(watched);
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

void main_form::ctrl_key(int key) {
    switch (key) {
    case Qt::Key_C:
        close();
        break;
    case Qt::Key_H:
        focus_control(here_->hrs_edit());
        break;
    case Qt::Key_M:
        if (!state_.clocks.hrs24_mode)
            ampm_button_click(clock(state_.clocks.here_active).ampm_button());
        break;
    case Qt::Key_N:
        search_button_click();
        break;
    case Qt::Key_S:
        focus_control(search_edit_);
        break;
    case Qt::Key_T:
        focus_control(there_->hrs_edit());
        break;
    default:
        break;
    }
}

// Runs the edit's character filter and, when the character is kept, types
// it; returns whether it was kept. Backspace is only filtered: the edit
// itself deletes.
bool main_form::type_character(QLineEdit* edit, QChar c) {
    bool keep = true; // the search edit takes every character
    if (digit_edit(edit)) {
        keep = edit_key_press(c);
    } else if (edit == month_.edit) {
        keep = month_edit_key_press(edit, c);
        if (c != backspace && edit->text().size() - edit->selectedText().size() >= month_typing_limit)
            keep = false;
    }
    if (keep && c != backspace && !edit->isReadOnly())
        edit->insert(QString(c)); // runs the edit's change handler
    return keep;
}

bool main_form::edit_key_press(QChar c) {
    state_.entry.typing = true;
    const bool keep = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == backspace;
    state_.entry.edit_hover_count = 0;
    return keep;
}

bool main_form::month_edit_key_press(QLineEdit*, QChar c) {
    const bool keep = is_ascii_letter(c) || c == backspace;
    state_.entry.edit_hover_count = 0;
    return keep;
}

void main_form::form_key_up(QObject* watched, const QKeyEvent* event) {
    // A held key repeats its press and release here; the one real release ends it.
    if (event->isAutoRepeat() || entry_edit_of(watched) == nullptr)
        return;
    guarded([this] { edit_key_up(); });
}

// Every key release in the day, month and clock edits carries what was typed
// over to the other clock.
void main_form::edit_key_up() {
    update_time(city_pos(state_.sel.curr_city_ind));
}

// Typed clock values made whole: empty edits filled, values held to the
// up-downs' ranges, single digits padded. Throws convert_error at the first
// edit that holds no number, leaving the later ones as they are.
void main_form::edit_checks() {
    const bool hrs24 = state_.clocks.hrs24_mode;
    for (clock_panel* c : {here_.get(), there_.get()})
        c->fill_empty_edits(hrs24);
    for (clock_panel* c : {here_.get(), there_.get()}) {
        c->bring_into_range(c->hrs_edit());
        c->bring_into_range(c->mins_edit());
    }
    for (clock_panel* c : {here_.get(), there_.get()}) {
        pad_edit(c->hrs_edit());
        pad_edit(c->mins_edit());
    }
}

void main_form::pad_edit(QLineEdit* edit) {
    if (clock_panel* c = panel_of(edit))
        c->pad_edit(edit, state_.clocks.hrs24_mode);
}

// After each step of a clock up-down. A minutes step ends on 55 at most, so
// the edit never shows 56 to 59 from stepping, while typed minutes up to 59
// stay valid; the position is pulled to 55 too, so the next step down from
// "55" gives "50".
void main_form::up_down_click(up_down* updown) {
    focus_control(updown);
    if (updown->max() == 59) {
        updown->set_max(55);
        updown->set_position(updown->position());
    }
    set_time_edit(updown);
    if (updown->max() == 55)
        updown->set_max(59);
}

void main_form::date_up_down_click(up_down* updown) {
    if (updown == day_.updown)
        write_text(day_.edit, to_qstring(day_edit_text(updown->position())));
    else
        write_month_edit(updown->position());
}

// The edit was drawn for three letters; a locale's longer short name ("juil.",
// "janv.") is shown whole in a smaller face, so that months whose names begin
// alike ("juin", "juil.") can still be told apart.
void main_form::write_month_edit(std::int32_t month) {
    const QString name = to_qstring(sv_.locale.short_month_name(month));
    if (month_.edit->text() == name)
        return;
    month_.edit->setFont(font_to_fit(date_font(), name, month_.edit->contentsRect().width() - 4));
    month_.edit->setText(name);
    month_.edit->setCursorPosition(0);
}

// The date lives in the up-downs: a typed day is held to the month's length,
// a typed month counts once its whole name is there.
void main_form::date_edit_change(QLineEdit* edit) {
    const QString text = edit->text();
    if (text.isEmpty())
        return;
    const auto year = static_cast<std::uint16_t>(std::clamp(sv_.clock.now().year, 0, 65535));
    if (edit == day_.edit) {
        day_.updown->set_max(static_cast<std::int16_t>(
            days_in_month(static_cast<std::uint16_t>(month_.updown->position()), year)));
        const int day = std::clamp(str_to_int(to_utf8(text)), -32768, 32767);
        day_.updown->set_position(static_cast<std::int16_t>(day));
        return;
    }
    std::array<std::string, 12> names;
    for (int m = 1; m <= 12; ++m)
        names[static_cast<std::size_t>(m - 1)] = sv_.locale.short_month_name(m);
    const std::int32_t month = month_of_name(to_utf8(text), names);
    if (month == 0)
        return;
    month_.updown->set_position(static_cast<std::int16_t>(month));
    day_.updown->set_max(static_cast<std::int16_t>(days_in_month(static_cast<std::uint16_t>(month), year)));
}

// The date edits show the up-downs' values again: a partly typed month or an
// out-of-range day gives way.
void main_form::refresh_date_edits() {
    write_text(day_.edit, to_qstring(day_edit_text(day_.updown->position())));
    write_month_edit(month_.updown->position());
}

// While the date controls still show the system date they were last set to,
// they move on with it (past midnight); a date of the user's own stays.
// Returns whether they moved.
bool main_form::follow_system_date() {
    const local_time now = sv_.clock.now();
    const std::int32_t today = now.month * 100 + now.day;
    const std::int32_t shown = month_.updown->position() * 100 + day_.updown->position();
    if (today == state_.entry.system_date_shown || shown != state_.entry.system_date_shown)
        return false;
    init_date();
    return true;
}

void main_form::move_via_arrow(arrow_dir direction) {
    if (state_.settings.map_locked)
        return;
    map_obj_->set_curr_pos_via_arrow(static_cast<std::uint8_t>(direction));
    update_time(state_.sel.curr_pos);
}

// The other clock follows at the next recomputation (the button's release,
// or the key release after Ctrl+M).
void main_form::ampm_button_click(push_button* button) {
    if (state_.clocks.hrs24_mode)
        return;
    if (clock_panel* c = panel_of(button))
        c->toggle_half_of_day();
}

} // namespace horavia
