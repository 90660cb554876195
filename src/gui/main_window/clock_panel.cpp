/*
 * Builds one clock's controls and keeps three views of its time in step: the up-down positions,
 * the texts in the edits, and the shared clock_shown record. Writes by the program set an up-down
 * first and then derive the edit's text from its position; typed text goes the other way, from the
 * edit into the up-down. The record follows each text change and each caption write, and the time
 * is read back from it rather than from the widgets. The hour format is passed into the calls that
 * need it, because the panel does not store it.
 */
#include "gui/main_window/clock_panel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "gui/main_window/clock_captions.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/caption_label.h"
#include "gui/widgets/digit_validator.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"
#include "platform/number.h"
#include "timecalc/clock_values.h"
#include "timecalc/entry_text.h"

namespace horavia {
namespace {

// Gives both panels distinct object names from the same code, such as "HereHrsEdit" and
// "ThereHrsEdit". name_controls looks edits and up-downs up by these strings, so a change here has
// to be made there too.
QByteArray control_name(bool here, const char* rest) {
    return QByteArray(here ? "Here" : "There") + rest;
}

} // namespace

void write_text(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

void accept_digits_only(QLineEdit* edit) {
    // QLineEdit does not take ownership of a validator; making the edit its parent lets Qt delete
    // it with the edit.
    edit->setValidator(new digit_validator(edit));
}

// Building overwrites what `shown` held before: the hours and minutes take the new edits' texts,
// and the clock starts on am.
clock_panel::clock_panel(QWidget* client, bool here, clock_shown& shown) : here_(here), shown_(shown) {
    build(client);
}

// The follower lambdas capture this panel but are tied to the lifetime of the edits, which belong
// to the Qt parent. Without the disconnect, a text change after the panel is gone would run a
// lambda with a dangling `this`.
clock_panel::~clock_panel() {
    for (const QMetaObject::Connection& c : followers_)
        QObject::disconnect(c);
}

// Connected before anyone else's handler, so that a handler that reads the
// clock, or writes the edit again, finds it already up to date.
QMetaObject::Connection clock_panel::follow_edit(QLineEdit* edit, std::string clock_shown::*text) {
    // textChanged reports later changes only, so the text already in the edit is copied once by
    // hand.
    shown_.*text = to_utf8(edit->text());
    return QObject::connect(edit, &QLineEdit::textChanged, edit,
                            [this, text](const QString& now) { shown_.*text = to_utf8(now); });
}

// Every write of the am/pm caption goes through here, so that the clock as
// shown follows it.
void clock_panel::set_caption(const char* caption) {
    // The half of the day is judged from the untranslated caption; tr() applies only to what the
    // button displays, so a translation cannot alter the time.
    shown_.pm = caption_is_pm(std::string(caption));
    ampm_button_->setText(tr(caption));
}

void clock_panel::build(QWidget* client) {
    auto n = [this](const char* rest) { return control_name(here_, rest); };

    panel_ = place(new QFrame(client), n("ClockPanel").constData(), 444, here_ ? 0 : 176, 181, 175);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(6);

    // Ctrl+H and Ctrl+T reach the clocks; Alt+T, the There caption's letter,
    // too. The Here caption's letter is the Help menu's, which keeps it.
    label_ = place(new caption_label(here_ ? tr("------ &Here -------") : tr("----- &There -------"), panel_),
                   n("Label").constData(), 8, 14, 165, 27);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFont(font_px("Arial", 19, true, true));
    label_->setToolTip(here_ ? tr("Time at your 'home base' city. <Ctrl> H")
                             : tr("Time at another city. <Ctrl> T"));

    // Created before the presets, edits and am/pm button: Qt stacks later siblings on top, so a
    // bevel made after them would cover them.
    bevel_ = place(new QFrame(panel_), n("Bevel").constData(), 12, 46, 157, 99);
    bevel_->setFrameStyle(QFrame::Box | QFrame::Sunken);

    static constexpr int column_x[3] = {17, 67, 117};
    // Upper row: 9 am, 12 pm, 3 pm; lower row: 6 am, Now, 6 pm.
    static constexpr int places[6][2] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}; // column, row
    // Start captions only: apply_hour_format replaces all but Now. The order must match
    // preset_tags, since preset_index returns the position in this array.
    static const char* const captions[6] = {QT_TR_NOOP("Now"),  QT_TR_NOOP("6am"), QT_TR_NOOP("9am"),
                                            QT_TR_NOOP("12pm"), QT_TR_NOOP("3pm"), QT_TR_NOOP("6pm")};
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = n("Button") + QByteArray::number(i);
        // Preset 5 (6 pm) has place {2, 1}, which gives x 117 and y 74; preset 2 (9 am) has {0,
        // 0}, which gives 17 and 52.
        const QRect where(column_x[places[i][0]], places[i][1] == 0 ? 52 : 74, 46, 20);
        buttons_[i] = fixed_button(panel_, name.constData(), tr(captions[i]), where);
        buttons_[i]->setToolTip(here_ ? tr("Click me to set Here clock") : tr("Click me to set There clock"));
    }

    const QFont clock_font = font_px("Times New Roman", 24);
    hrs_.edit = entry_edit(panel_, n("HrsEdit").constData(), {16, 96, 31, 29}, 2, clock_font,
                           QStringLiteral("24"), tr("Hours"));
    // The 12-hour range holds until apply_hour_format sets the one for the chosen form.
    hrs_.updown = fixed_updown(panel_, n("HrsUpDown").constData(), {45, 97, 18, 26}, 1, 12, 1);
    mins_.edit = entry_edit(panel_, n("MinsEdit").constData(), {66, 96, 31, 29}, 2, clock_font,
                            QStringLiteral("15"), tr("Minutes"));
    mins_.updown = fixed_updown(panel_, n("MinsUpDown").constData(), {95, 97, 18, 26}, 0, 59, 0);
    if (!here_)
        label_->setBuddy(hrs_.edit);
    ampm_button_ = fixed_button(panel_, n("AMPMButton").constData(), tr(caption_am), {117, 96, 46, 28});
    // The button got its first caption directly, not through set_caption, so the matching flag is
    // set here.
    shown_.pm = false;
    followers_ = {follow_edit(hrs_.edit, &clock_shown::hrs), follow_edit(mins_.edit, &clock_shown::mins)};
    ampm_button_->setToolTip(tr("Click to change. <Ctrl> M"));
    // The presets and the am/pm button are tab stops behind the edits, Now
    // first and then the hours in order, so a user without a mouse reaches
    // them; Space or Enter presses the one with the focus.
    QWidget::setTabOrder(hrs_.edit, mins_.edit);
    // setTabOrder places one widget behind another, so each step starts from the last one placed:
    // minutes edit, am/pm button, then presets 0 to 5.
    QWidget* previous = mins_.edit;
    for (push_button* b :
         {ampm_button_, buttons_[0], buttons_[1], buttons_[2], buttons_[3], buttons_[4], buttons_[5]}) {
        b->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(previous, b);
        previous = b;
    }

    // The weekday text is longer than the design width; let it use the bevel's width.
    dow_label_ = fixed_label(panel_, n("DOWLabel").constData(), tr("Today"), 16, 125, 153, 17);
    daysav_label_ =
        fixed_label(panel_, n("DaySavLabel").constData(), tr("* Daylight Savings Time"), 12, 150, 155, 17);
    // An explicit hide lasts when the parent window is shown; the label appears only once
    // something makes it visible.
    daysav_label_->setVisible(false);
}

const entry_pair* clock_panel::pair_of(const QObject* edit_or_updown) const {
    for (const entry_pair* p : {&hrs_, &mins_}) {
        if (edit_or_updown == p->edit || edit_or_updown == p->updown)
            return p;
    }
    return nullptr;
}

int clock_panel::preset_index(const QObject* button) const {
    const auto it = std::find(buttons_.begin(), buttons_.end(), button);
    return it == buttons_.end() ? -1 : static_cast<int>(it - buttons_.begin());
}

// Climbs the parent chain, so a child nested inside a control counts as well. A null object
// belongs to no panel.
bool clock_panel::owns(const QObject* object) const {
    for (const QObject* o = object; o; o = o->parent()) {
        if (o == panel_)
            return true;
    }
    return false;
}

// Compares single controls instead of calling owns(), which would also accept the edits and the
// bevel.
bool clock_panel::is_move_target(const QObject* object) const {
    if (object == panel_ || object == label_ || object == dow_label_ || object == daysav_label_ ||
        object == ampm_button_ || object == hrs_.updown || object == mins_.updown)
        return true;
    return preset_index(object) >= 0;
}

std::int32_t clock_panel::read_minutes(bool hrs24_mode) const {
    return time_from_clock_texts(shown_.hrs, shown_.mins, shown_.pm, hrs24_mode);
}

// Each position is set before its edit is written, because write_edit takes the text from the
// up-down. The hours go first: a handler run by that write still finds the old minutes and the old
// am/pm half in the record.
void clock_panel::show_time(std::int32_t hours, std::int32_t minutes, bool am, bool hrs24_mode) {
    hrs_.updown->set_position(static_cast<std::int16_t>(hours));
    write_edit(hrs_.updown, hrs24_mode);
    mins_.updown->set_position(static_cast<std::int16_t>(minutes));
    write_edit(mins_.updown, hrs24_mode);
    if (!hrs24_mode)
        set_caption(am ? caption_am : caption_pm);
}

void clock_panel::write_edit(const up_down* updown, bool hrs24_mode) {
    const entry_pair* p = pair_of(updown);
    if (!p)
        return;
    write_text(p->edit, to_qstring(edit_text_for(p->updown->position(), p->updown->max(), hrs24_mode)));
}

// Leaves the edit's text alone even when the up-down holds the number at a bound, so typing is not
// rewritten midway; bring_into_range is the variant that writes the result back.
void clock_panel::carry_into_updown(const QLineEdit* edit) {
    const entry_pair* p = pair_of(edit);
    if (!p || edit->text().isEmpty())
        return;
    // Clamped before the narrowing cast, which would otherwise wrap: 70000 would become 4464
    // instead of stopping at 32767. The up-down then applies its own bounds.
    const int value = std::clamp(str_to_int(to_utf8(edit->text())), -32768, 32767);
    p->updown->set_position(static_cast<std::int16_t>(value));
}

// Has to run before bring_into_range, for which an empty text is no whole number.
void clock_panel::fill_empty_edits(bool hrs24_mode) {
    if (hrs_.edit->text().isEmpty())
        write_text(hrs_.edit, hrs24_mode ? QStringLiteral("0") : QStringLiteral("1"));
    if (mins_.edit->text().isEmpty())
        write_text(mins_.edit, QStringLiteral("0"));
}

void clock_panel::bring_into_range(QLineEdit* edit) {
    const entry_pair* p = pair_of(edit);
    if (!p)
        return;
    // The conversion comes before any write, so a throw leaves the up-down as well as the edit
    // unchanged.
    const int value = std::clamp(str_to_int(to_utf8(edit->text())), -32768, 32767);
    p->updown->set_position(static_cast<std::int16_t>(value));
    // Writing the number back drops leading zeros, "07" becoming "7", which is why pad_edit has to
    // run after this step. Minutes of "75" come back as "59".
    write_text(edit, QString::number(p->updown->position()));
}

void clock_panel::pad_edit(QLineEdit* edit, bool hrs24_mode) {
    if (!pair_of(edit))
        return;
    write_text(edit, to_qstring(padded_clock_text(to_utf8(edit->text()), edit == mins_.edit, hrs24_mode)));
}

// Does not look at the hour format: in 24-hour mode it would replace the "hrs" caption, so it is
// for 12-hour mode only.
void clock_panel::toggle_half_of_day() {
    set_caption(shown_.pm ? caption_am : caption_pm);
}

// Sets the up-downs to 12 and 30 without writing the edits, so the two agree only after a
// following show_time.
void clock_panel::apply_hour_format(bool hrs24_mode) {
    static const char* const captions12[6] = {QT_TR_NOOP("Now"),   QT_TR_NOOP("6 am"), QT_TR_NOOP("9 am"),
                                              QT_TR_NOOP("12 pm"), QT_TR_NOOP("3 pm"), QT_TR_NOOP("6 pm")};
    static const char* const captions24[6] = {QT_TR_NOOP("Now"),  QT_TR_NOOP("0600"), QT_TR_NOOP("0900"),
                                              QT_TR_NOOP("1200"), QT_TR_NOOP("1500"), QT_TR_NOOP("1800")};
    hrs_.updown->setFixedWidth(18);
    // The range is set before the position; 12 lies within both 1 to 12 and 0 to 23.
    hrs_.updown->set_range(hrs24_mode ? 0 : 1, hrs24_mode ? 23 : 12);
    hrs_.updown->set_position(12);
    // Starts at 1 because Now reads the same in both forms.
    for (int i = 1; i < 6; ++i)
        buttons_[i]->setText(tr(hrs24_mode ? captions24[i] : captions12[i]));
    mins_.updown->setFixedWidth(18);
    mins_.updown->set_increment(5);
    mins_.updown->set_position(30);
    if (hrs24_mode) {
        set_caption(caption_hrs);
        ampm_button_->setToolTip(QString());
    } else {
        set_caption(caption_am);
    }
    // In 24-hour mode the button does nothing: no Tab stop (a click still
    // makes its clock the active one), and a reader
    // hears what it means instead of "hrs".
    ampm_button_->setFocusPolicy(hrs24_mode ? Qt::ClickFocus : Qt::StrongFocus);
    // An empty accessible name makes Qt fall back to the button's own caption, which is what a
    // reader should hear in 12-hour mode.
    ampm_button_->setAccessibleName(hrs24_mode ? tr("24-hour") : QString());
    // Drops the description copied from the earlier tooltip; the next run of name_controls fills
    // it from the current one.
    ampm_button_->setAccessibleDescription(QString());
}

// Changes one role in a copy of the label's palette, for all colour groups, and leaves its other
// colours as they were.
void clock_panel::set_caption_colour(const QColor& colour) {
    QPalette p = label_->palette();
    p.setColor(QPalette::WindowText, colour);
    label_->setPalette(p);
}

} // namespace horavia
