#include "gui/main_window/date_controls.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <string>

#include "gui/services/error_guard.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/up_down.h"
#include "platform/number.h"
#include "timecalc/calendar.h"
#include "timecalc/entry_text.h"
#include "timecalc/plan_text.h"

namespace horavia {
namespace {

// Typing stops at three letters in the month edit; the program itself writes
// the locale's short name there, which may be longer.
constexpr int month_typing_limit = 3;

const QChar backspace(8);

constexpr const char* date_hint_text =
    QT_TRANSLATE_NOOP("date_controls", "Time diff. can change according to date, due to Daylight Saving");

QFont date_font() {
    return font_px("Courier New", 16);
}

bool is_ascii_letter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

date_controls::date_controls(QWidget* info_panel, const services& sv, std::int32_t& shown)
    : sv_(sv), shown_(shown) {
    const QString date_hint = tr(date_hint_text);
    const QFont font = date_font();
    day_label_ = fixed_label(info_panel, "DayLabel", tr("Day"), 245, 24);
    day_.edit = entry_edit(info_panel, "DayEdit", {276, 20, 29, 26}, 2, font, QStringLiteral("1"), date_hint);
    day_.updown = fixed_updown(info_panel, "DayUpDown", {305, 20, 13, 26}, 1, 31, 31);
    month_label_ = fixed_label(info_panel, "MonthLabel", tr("Month"), 328, 24);
    // Typing stops at three letters (month_takes); no limit here, because a
    // locale's short month name may be longer and the program writes it whole.
    month_.edit =
        entry_edit(info_panel, "MonthEdit", {376, 20, 37, 26}, 32767, font, QStringLiteral("1"), date_hint);
    month_.updown = fixed_updown(info_panel, "MonthUpDown", {413, 20, 13, 26}, 1, 12, 12);
    // The Next button ends at 233: a longer word takes the room before the edit.
    pull_caption_left(day_label_, day_.edit, 2, 236);
    pull_caption_left(month_label_, month_.edit, 2, 320);
    follow_updowns();
    wire_events();
}

// Connected before anyone else's handler, so that a click handler that reads
// the date finds it already up to date.
void date_controls::follow_updowns() {
    const auto follow = [this] { shown_ = day_.updown->position() + month_.updown->position() * 100; };
    follow();
    for (const up_down* u : {day_.updown, month_.updown})
        connect(u, &up_down::position_changed, this, follow);
}

void date_controls::wire_events() {
    accept_digits_only(day_.edit);
    for (const entry_pair* p : {&day_, &month_}) {
        up_down* u = p->updown;
        QLineEdit* e = p->edit;
        connect(u, &up_down::clicked, this,
                [this, u] { run_guarded(sv_, [this, u] { date_up_down_click(u); }); });
        connect(e, &QLineEdit::textChanged, this,
                [this, e] { run_guarded(sv_, [this, e] { date_edit_change(e); }); });
    }
}

bool date_controls::is_move_target(const QObject* object) const {
    return object == day_label_ || object == month_label_ || object == day_.updown || object == month_.updown;
}

// The month goes first, so that the day is held to the new month's length
// and not to the one shown before.
void date_controls::show_date(std::int32_t month, std::int32_t day) {
    month_.updown->set_position(static_cast<std::int16_t>(month));
    month_.updown->setFixedWidth(18);
    write_month_edit(month);
    day_.updown->set_position(static_cast<std::int16_t>(day));
    day_.updown->setFixedWidth(18);
    write_text(day_.edit, to_qstring(day_edit_text(day)));
}

void date_controls::refresh_date_edits() {
    const std::int32_t date = display_date();
    if (!edits_changed_ && date == refreshed_date_)
        return;
    write_text(day_.edit, to_qstring(day_edit_text(day_.updown->position())));
    write_month_edit(month_.updown->position());
    refreshed_date_ = date;
    edits_changed_ = false;
}

bool date_controls::month_takes(QChar c) const {
    if (c == backspace)
        return true;
    const QLineEdit* e = month_.edit;
    return is_ascii_letter(c) && e->text().size() - e->selectedText().size() < month_typing_limit;
}

void date_controls::date_up_down_click(const up_down* updown) {
    if (updown == day_.updown)
        write_text(day_.edit, to_qstring(day_edit_text(updown->position())));
    else
        write_month_edit(updown->position());
}

// The edit was drawn for three letters; a locale's longer short name ("juil.",
// "janv.") is shown whole in a smaller face, so that months whose names begin
// alike ("juin", "juil.") can still be told apart.
void date_controls::write_month_edit(std::int32_t month) {
    const QString name = to_qstring(sv_.locale.short_month_name(month));
    if (month_.edit->text() == name)
        return;
    month_.edit->setFont(font_to_fit(date_font(), name, month_.edit->contentsRect().width() - 4));
    month_.edit->setText(name);
    month_.edit->setCursorPosition(0);
}

// The date lives in the up-downs: a typed day is held to the month's length,
// a typed month counts once its whole name is there.
void date_controls::date_edit_change(const QLineEdit* edit) {
    edits_changed_ = true;
    const QString text = edit->text();
    if (text.isEmpty())
        return;
    if (edit == day_.edit) {
        day_.updown->set_max(month_days(month_.updown->position()));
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
    day_.updown->set_max(month_days(month));
}

void date_controls::show_today() {
    const civil_date t = today();
    show_date(t.month, t.day);
    today_shown_ = t.month * 100 + t.day;
}

bool date_controls::follow_today() {
    const civil_date t = today();
    if (t.month * 100 + t.day == today_shown_ || shown_ != today_shown_)
        return false;
    show_today();
    return true;
}

civil_date date_controls::today() const {
    if (today_)
        return today_();
    const local_time now = sv_.clock.now();
    return {now.year, now.month, now.day};
}

// The month's length in the year it stands for: 29 February only in a leap year.
std::int16_t date_controls::month_days(std::int32_t month) const {
    return static_cast<std::int16_t>(month_length(year_of_month(today(), month), month));
}

// "Wed 10 Mar 2027. Time diff. can change ...": the controls hold no year,
// so the hint says which year they stand for.
void date_controls::show_full_date(civil_date date) {
    if (date == shown_full_date_)
        return;
    shown_full_date_ = date;
    const QString hint = tr("%1. %2").arg(to_qstring(plan_date_text(date, sv_.locale)), tr(date_hint_text));
    day_.edit->setToolTip(hint);
    month_.edit->setToolTip(hint);
    // A reader hears the description, not the tooltip, when the edit takes the focus.
    day_.edit->setAccessibleDescription(hint);
    month_.edit->setAccessibleDescription(hint);
}

} // namespace horavia
