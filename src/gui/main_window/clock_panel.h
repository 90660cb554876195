#pragma once
// One clock panel (Here or There): its label, the hours and minutes edits with
// their up-downs, the am/pm button, the six presets, the weekday and
// daylight-saving labels. The panel owns the pairing of each edit with its
// up-down, so reading, writing and normalising a clock is written once for
// both clocks.

#include <QColor>
#include <QCoreApplication>
#include <QMetaObject>

#include <array>
#include <cstdint>
#include <string>

#include "data/app_state.h"
#include "gui/widgets/push_button.h"

class QFrame;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QString;
class QWidget;

namespace horavia {

class up_down;

// Writes an edit's text as the program's writes work: only a different text
// is a change (and runs the edit's change handler); writing the text it holds
// leaves its caret and selection alone.
void write_text(QLineEdit* edit, const QString& text);

// Typed characters are filtered to digits before they reach the day and clock
// edits; this holds pasted and dropped text to the same, so such an edit only
// ever holds a number, or a lone blank left by deleting the digit after one.
void accept_digits_only(QLineEdit* edit);

// An edit and the free-standing up-down whose position it shows.
struct entry_pair {
    QLineEdit* edit = nullptr;
    up_down* updown = nullptr;
};

// Tags of the preset buttons 0..5: Now, then 6, 9, 12, 15 and 18 o'clock as hours * 100.
inline constexpr std::array<std::int32_t, 6> preset_tags{-1, 600, 900, 1200, 1500, 1800};

class clock_panel {
    Q_DECLARE_TR_FUNCTIONS(clock_panel)

public:
    // Builds the panel's controls on `client` at the Here (upper) or There
    // (lower) place. `shown` follows the edits and the am/pm caption from
    // then on, and must outlive the panel.
    clock_panel(QWidget* client, bool here, clock_shown& shown);
    // The controls may outlive the panel: they stop updating `shown` here.
    ~clock_panel();

    clock_panel(const clock_panel&) = delete;
    clock_panel& operator=(const clock_panel&) = delete;

    bool here() const { return here_; }

    QFrame* panel() const { return panel_; }
    QLabel* label() const { return label_; }
    QLineEdit* hrs_edit() const { return hrs_.edit; }
    up_down* hrs_updown() const { return hrs_.updown; }
    QLineEdit* mins_edit() const { return mins_.edit; }
    up_down* mins_updown() const { return mins_.updown; }
    push_button* ampm_button() const { return ampm_button_; }
    push_button* button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    const std::array<push_button*, 6>& buttons() const { return buttons_; }
    QLabel* dow_label() const { return dow_label_; }
    QLabel* daysav_label() const { return daysav_label_; }
    QFrame* bevel() const { return bevel_; }
    const entry_pair& hrs() const { return hrs_; }
    const entry_pair& mins() const { return mins_; }

    // The pair an edit or up-down of this panel belongs to; null when it is not ours.
    const entry_pair* pair_of(const QObject* edit_or_updown) const;
    // The preset number 0..5 of a button of this panel, or -1.
    int preset_index(const QObject* button) const;
    // Whether the object is this panel or one of its controls.
    bool owns(const QObject* object) const;
    // Whether a pointer move over the object belongs to the panel (the panel, its
    // labels, push buttons and up-downs; not its edits nor the bevel).
    bool is_move_target(const QObject* object) const;

    // The clock's time as minutes after midnight, from what it shows. Throws
    // convert_error when an edit holds no whole number.
    std::int32_t read_minutes(bool hrs24_mode) const;
    // Sets both up-downs and edits (and the am/pm caption in 12-hour mode).
    // Each edit write runs its change handler when the text changes.
    void show_time(std::int32_t hours, std::int32_t minutes, bool am, bool hrs24_mode);
    // The edit of this up-down's pair := its position in the clock's form.
    void write_edit(const up_down* updown, bool hrs24_mode);
    // The up-down of this edit's pair := the edit's number, held at its bounds.
    // Throws convert_error for a text that is no whole number; an empty text changes nothing.
    void carry_into_updown(const QLineEdit* edit);

    // Normalising typed values, in three passes that the window runs over
    // both clocks in turn (Here hours, Here minutes, There hours, There minutes):
    // an empty edit gets the lowest hour (0, or 1 in 12-hour mode) or "0";
    void fill_empty_edits(bool hrs24_mode);
    // the up-down takes the edit's number, held at its bounds, and the edit then
    // shows that bound ("13" becomes "12"); throws convert_error for a text that
    // is no whole number, leaving the edit as it was;
    void bring_into_range(QLineEdit* edit);
    // a one-character edit is padded to two: "0" in front of minutes and of
    // 24-hour hours, a blank in front of 12-hour hours.
    void pad_edit(QLineEdit* edit, bool hrs24_mode);

    // "a&m" becomes "p&m", anything else "a&m".
    void toggle_half_of_day();

    // The 12- or 24-hour form of the up-downs, presets and am/pm button at start.
    void apply_hour_format(bool hrs24_mode);
    void set_caption_colour(const QColor& colour);

private:
    void build(QWidget* client);
    QMetaObject::Connection follow_edit(QLineEdit* edit, std::string clock_shown::*text);
    void set_caption(const char* caption);

    bool here_;
    clock_shown& shown_;
    std::array<QMetaObject::Connection, 2> followers_;
    QFrame* panel_ = nullptr;
    QLabel* label_ = nullptr;
    entry_pair hrs_;
    entry_pair mins_;
    push_button* ampm_button_ = nullptr;
    std::array<push_button*, 6> buttons_{};
    QLabel* dow_label_ = nullptr;
    QLabel* daysav_label_ = nullptr;
    QFrame* bevel_ = nullptr;
};

} // namespace horavia
