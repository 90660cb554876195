#pragma once
// The date controls of the information panel: the day and month edits with
// their up-downs. The up-downs hold the displayed date; the edits show it and
// take typed values. Stepping an up-down writes its edit; a typed day is held
// to the month's length, a typed month counts once its whole short name is
// there. Their handlers run through the error guard.

#include <QCoreApplication>
#include <QObject>

#include <cstdint>
#include <functional>
#include <utility>

#include "gui/main_window/clock_panel.h"
#include "platform/services.h"
#include "timecalc/calendar.h"

class QChar;
class QLabel;
class QLineEdit;
class QWidget;

namespace horavia {

class up_down;

class date_controls : public QObject {
    Q_DECLARE_TR_FUNCTIONS(date_controls)

public:
    // Builds the controls on the information panel, at their places, and
    // keeps `shown` equal to the date their up-downs hold.
    date_controls(QWidget* info_panel, const services& sv, std::int32_t& shown);

    QLabel* day_label() const { return day_label_; }
    QLineEdit* day_edit() const { return day_.edit; }
    up_down* day_updown() const { return day_.updown; }
    QLineEdit* month_edit() const { return month_.edit; }
    up_down* month_updown() const { return month_.updown; }

    // Where today's date comes from: the date at the home city. The day of
    // February is limited by the year the controls' month stands for.
    void set_today_source(std::function<civil_date()> today) { today_ = std::move(today); }

    // The full date the controls stand for, with its year, in the edits' hint.
    void show_full_date(civil_date date);

    // Whether a pointer move over the object belongs to the panel: the labels
    // and the up-downs (not the edits).
    bool is_move_target(const QObject* object) const;

    // The displayed date, month * 100 + day, as the up-downs hold it.
    std::int32_t display_date() const { return shown_; }
    // Sets up-downs and edits to this date; the up-downs get their final width.
    void show_date(std::int32_t month, std::int32_t day);
    // Sets the controls to today, and remembers it: while they still show
    // it, follow_today moves them on with the date.
    void show_today();
    // Past midnight, controls that still show the date show_today set move
    // on with it; a date of the user's own stays. Returns whether they moved.
    bool follow_today();
    // The edits show the up-downs' values again: a partly typed month or an
    // out-of-range day gives way. Every pointer move runs it, so it writes
    // only when an edit changed or the up-downs moved since it last ran.
    void refresh_date_edits();
    // Whether a character typed into the month edit is kept: ASCII letters and
    // backspace, up to three letters.
    bool month_takes(QChar c) const;

private:
    void wire_events();
    void follow_updowns();
    void date_up_down_click(const up_down* updown);
    void date_edit_change(const QLineEdit* edit);
    void write_month_edit(std::int32_t month);

    civil_date today() const;
    std::int16_t month_days(std::int32_t month) const;

    const services& sv_;
    std::int32_t& shown_;
    std::function<civil_date()> today_;
    civil_date shown_full_date_{0, 0, 0};
    std::int32_t today_shown_ = 0; // month * 100 + day that show_today last set; 0: none
    // The date the edits were last refreshed to, month * 100 + day, and
    // whether an edit's text changed since; 0: none yet.
    std::int32_t refreshed_date_ = 0;
    bool edits_changed_ = true;
    QLabel* day_label_ = nullptr;
    entry_pair day_;
    QLabel* month_label_ = nullptr;
    entry_pair month_;
};

} // namespace horavia
