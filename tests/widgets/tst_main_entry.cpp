// Typing, stepping and the keyboard on the main window, driven with real key
// and pointer events over a three-city world: Alpha (home, 100,100) and
// Gamma (300,100) in zone A, Beta (300,200) in zone B, ten hours ahead.
// The clock reads Sunday 15 June 2025, 14:05.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "gui/services/app_look.h"
#include "gui/widgets/paint_box.h"
#include "support/form_driver.h"

using namespace horavia;
using horavia::testing::form_driver;

namespace {

// Drives the main window as a user would and checks that its two clocks, date controls, focus and
// selected city stay consistent. Each test gets a fresh driver, adjusts the fake world where it
// needs to, starts the form, then sends events and reads widgets and shared state back. Most
// expectations hang on timing: the edit being worked changes at the key press, the other clock and
// the date value are recomputed at the key release, and out-of-range or unpadded text is tidied
// only at the next pointer move over a panel. Checks placed between those events therefore depend
// on their order.
QColor caption_colour(QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}
// The captions' colours come from the desktop's palette.
QColor active_caption() {
    return clock_caption_colours(QApplication::palette()).active;
}
QColor inactive_caption() {
    return clock_caption_colours(QApplication::palette()).inactive;
}
// The exact message, with the blank itself between the quotes, that is expected when an hours edit
// holds nothing but one space.
const std::string lone_blank_error = "' ' is not a valid integer value.";

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without that ending. The helpers stay above that section because they would
// otherwise be run as tests themselves.
class tst_main_entry : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;

    // Writes the hour mode into the world before the form starts. A test that needs another clock
    // time or other month names likewise writes them to the world before calling this, so that the
    // first display already uses them.
    void start(bool hrs24 = false) {
        d->world.locale.hrs24 = hrs24;
        QVERIFY(d->start());
    }
    // Joins one clock's hours, minutes and button caption into a single string. The prefix must be
    // Here or There, as the widget names are built from it and the lookups are dereferenced
    // directly. The button's ampersand, Qt's mnemonic marker, stays in the result, so seven in the
    // morning reads " 7:05 a&m", and in 24-hour mode the last part is "hrs".
    QString clock_text(const char* prefix) {
        const QString p = QString::fromLatin1(prefix);
        auto* f = &d->form();
        return f->findChild<QLineEdit*>(p + QStringLiteral("HrsEdit"))->text() + QLatin1Char(':') +
               f->findChild<QLineEdit*>(p + QStringLiteral("MinsEdit"))->text() + QLatin1Char(' ') +
               f->findChild<QPushButton*>(p + QStringLiteral("AMPMButton"))->text();
    }
    // The point is in the paint box's own coordinates. The tests pass city positions unchanged, so
    // (300,200) selects Beta.
    void move_over_map(QPoint at) { QTest::mouseMove(d->form().parts().map_paint_box, at); }

private slots:
    // Runs before each test and before each data row, so no time, focus or error list carries over
    // from one row to the next.
    void init() { d = std::make_unique<form_driver>("main_small"); }
    // Destroys the old driver here, because the assignment in init() would otherwise build the new
    // one while the old one still existed.
    void cleanup() { d.reset(); }

    // The shown column is what the edit holds straight after the keys, and normalised is what it
    // holds after the pointer has moved over a panel.
    void typed_clock_values_are_normalised_at_the_next_move_over_a_panel_data() {
        QTest::addColumn<bool>("hrs24");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("normalised");
        // An emptied edit falls back to the lowest value of its range: 1 for 12-hour hours, 0 for
        // 24-hour hours and for minutes.
        QTest::newRow("12-hour hours emptied") << false << "HereHrsEdit"
                                               << ""
                                               << ""
                                               << " 1";
        QTest::newRow("24-hour hours emptied") << true << "HereHrsEdit"
                                               << ""
                                               << ""
                                               << "00";
        QTest::newRow("minutes emptied") << false << "ThereMinsEdit"
                                         << ""
                                         << ""
                                         << "00";
        // An hour above the range is cut to the top and not converted: 13 becomes 12, not 1 pm.
        QTest::newRow("12-hour hours 13") << false << "HereHrsEdit"
                                          << "13"
                                          << "13"
                                          << "12";
        QTest::newRow("12-hour hours 0") << false << "ThereHrsEdit"
                                         << "0"
                                         << "0"
                                         << " 1";
        // Padding depends on the mode: a single-digit hour gets a leading blank on the 12-hour
        // clock and a leading zero on the 24-hour clock. Minutes take the zero in both.
        QTest::newRow("12-hour hours 7") << false << "ThereHrsEdit"
                                         << "7"
                                         << "7"
                                         << " 7";
        QTest::newRow("24-hour hours 7") << true << "ThereHrsEdit"
                                         << "7"
                                         << "7"
                                         << "07";
        QTest::newRow("24-hour hours 25") << true << "HereHrsEdit"
                                          << "25"
                                          << "25"
                                          << "23";
        // Typed minutes are held to 59, although the up-down stops at 55.
        QTest::newRow("minutes 75") << false << "ThereMinsEdit"
                                    << "75"
                                    << "75"
                                    << "59";
        QTest::newRow("minutes 5") << true << "HereMinsEdit"
                                   << "5"
                                   << "5"
                                   << "05";
        // The x and the colon are refused as they are typed, so the digits around them join up as
        // 12, which is already in range.
        QTest::newRow("letters never arrive") << false << "HereHrsEdit"
                                              << "1x:2"
                                              << "12"
                                              << "12";
        QTest::newRow("two digits at most") << false << "HereMinsEdit"
                                            << "123"
                                            << "12"
                                            << "12";
    }
    // Checks each row in two stages. Right after the keys the raw text must still stand and
    // typing() must be true, so that a half-entered value is not corrected under the user's hands.
    void typed_clock_values_are_normalised_at_the_next_move_over_a_panel() {
        QFETCH(bool, hrs24);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, normalised);
        start(hrs24);
        const QByteArray name = edit.toLatin1();
        d->rest_on(name);
        QVERIFY(d->has_focus(name));
        if (typed.isEmpty())
            d->key(Qt::Key_Backspace); // the whole text is selected
        else
            d->type(typed);
        QCOMPARE(d->text(name), shown);
        QVERIFY(d->form().parts().entry.typing());

        // One move over a panel does all the tidying: it corrects the text, clears the typing flag
        // and sends the focus to the search edit, without reporting an error even for an emptied
        // edit.
        d->move_over("ThereLabel");
        QCOMPARE(d->text(name), normalised);
        QVERIFY(!d->form().parts().entry.typing());
        QVERIFY(d->has_focus("SearchEdit"));
        QVERIFY(d->errors().empty());
    }

    // Only the hour is typed, so the clock keeps its pm and its 05 minutes. That makes 21:05 at
    // Alpha, and ten hours on is 07:05 at Beta. The title carries the recomputed clock, without
    // the button's ampersand.
    void a_typed_time_carries_over_to_the_other_clock_at_the_key_release() {
        start();
        move_over_map(QPoint(300, 200));
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        d->rest_on("HereHrsEdit");
        d->type(QStringLiteral("9"));
        QCOMPARE(clock_text("There"), QStringLiteral(" 7:05 a&m")); // 9 pm at home is 7 am there
        QCOMPARE(d->form().parts().clocks.title_text(), std::string(" 7:05 am"));
    }

    // Stepping up from 50 gives 55, and a further step stays there instead of wrapping to 0 or
    // carrying into the hour.
    void minutes_step_by_five_to_55_and_no_further() {
        start();
        d->rest_on("HereMinsEdit");
        d->type(QStringLiteral("50"));
        d->step("HereMinsUpDown", true);
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("55"));
        QCOMPARE(d->text("ThereMinsEdit"), QStringLiteral("55")); // recomputed at the release
        d->step("HereMinsUpDown", true);
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("55"));
        d->step("HereMinsUpDown", false);
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("50"));
        QVERIFY(d->has_focus("SearchEdit"));

        // Typed minutes up to 59 stay until the next step.
        d->rest_on("HereMinsEdit");
        d->type(QStringLiteral("57"));
        d->move_over("HereLabel");
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("57"));
        // Stepping up from 57 lands on 55, the top of the stepping range, so here an upward step
        // lowers the value.
        d->step("HereMinsUpDown", true);
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("55"));
    }

    // The up-down covers 1 to 12 and stops at both ends. Going from 11 to 12 does not switch
    // between am and pm as a running clock would, so the half of the day changes only through its
    // own button or Ctrl+M.
    void twelve_hour_hours_stop_at_12_and_leave_am_pm_alone() {
        start();
        d->rest_on("HereHrsEdit");
        d->type(QStringLiteral("11"));
        d->step("HereHrsUpDown", true);
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("12"));
        d->step("HereHrsUpDown", true);
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("12"));
        QCOMPARE(clock_text("Here"), QStringLiteral("12:05 p&m"));
        d->rest_on("HereHrsEdit");
        d->type(QStringLiteral("2"));
        d->step("HereHrsUpDown", false);
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral(" 1"));
        d->step("HereHrsUpDown", false); // no wrap below 1
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral(" 1"));
    }

    // Here is active at the start. One step on There takes its minutes from 05 to 10 and reverses
    // the roles: There becomes the clock that is set, Here the one computed from it, and the
    // caption colours swap with them.
    void stepping_a_clock_of_the_inactive_panel_makes_it_active() {
        start();
        d->step("ThereMinsUpDown", true);
        QVERIFY(!d->state.clocks.here_active);
        QCOMPARE(d->text("ThereMinsEdit"), QStringLiteral("10"));
        QCOMPARE(caption_colour(d->find<QLabel>("ThereLabel")), active_caption());
        QCOMPARE(caption_colour(d->find<QLabel>("HereLabel")), inactive_caption());
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("10")); // Here follows There now
    }

    // The text stays in the case it was typed in until a pointer move rewrites it, so the shown
    // column keeps FEB and fEb as they are.
    void short_month_names_are_typed_in_any_case_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("as shown") << "Feb"
                                  << "Feb";
        QTest::newRow("capitals") << "FEB"
                                  << "FEB";
        QTest::newRow("small letters") << "feb"
                                       << "feb";
        QTest::newRow("mixed") << "fEb"
                               << "fEb";
        // The hyphen and the 1 are refused as they are typed, which leaves Feb.
        QTest::newRow("letters only") << "F-e1b"
                                      << "Feb";
        QTest::newRow("three letters at most") << "Febr"
                                               << "Feb";
    }
    // A complete name counts at once: the up-down goes to 2 and the date value, month times 100
    // plus day, becomes 215 for 15 February. The later move only restores the usual capitals.
    void short_month_names_are_typed_in_any_case() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        start();
        d->rest_on("MonthEdit");
        d->type(typed);
        QCOMPARE(d->text("MonthEdit"), shown);
        QCOMPARE(int(d->updown("MonthUpDown")->position()), 2);
        QCOMPARE(d->state.clocks.display_date, 215); // read at the key release
        QVERIFY(!d->form().parts().entry.typing());  // the month edit does not count as typing
        d->move_over("MonthLabel");
        QCOMPARE(d->text("MonthEdit"), QStringLiteral("Feb"));
    }

    // "Fe" matches no month, so the up-down stays at 6 and the date at 615. The next move writes
    // the name for position 6 back over the fragment, and no error is reported.
    void a_partial_month_name_gives_way_at_the_next_move() {
        start();
        d->rest_on("MonthEdit");
        d->type(QStringLiteral("Fe"));
        QCOMPARE(int(d->updown("MonthUpDown")->position()), 6);
        QCOMPARE(d->state.clocks.display_date, 615);
        d->move_over("InfoPanel");
        QCOMPARE(d->text("MonthEdit"), QStringLiteral("Jun"));
        QVERIFY(d->errors().empty());
    }

    // French "juin" and "juil." begin alike: each shows whole, in a face small enough.
    void long_short_month_names_show_whole() {
        // The names must be in the world before the start, because the month edit already shows
        // "juin" when the form comes up. Cut to three letters, June and July would both read
        // "jui".
        d->world.locale.months = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                  "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
        start();
        auto* edit = d->find<QLineEdit>("MonthEdit");
        QCOMPARE(edit->text(), QStringLiteral("juin"));
        d->updown("MonthUpDown")->set_position(7);
        d->move_over("MonthLabel");
        QCOMPARE(edit->text(), QStringLiteral("juil."));
        QVERIFY(QFontMetrics(edit->font()).horizontalAdvance(edit->text()) <=
                edit->contentsRect().width() - 4);
        // Going back to a short name after a long one shows that the smaller face is not kept once
        // it is no longer needed.
        d->updown("MonthUpDown")->set_position(5);
        d->move_over("DayLabel");
        QCOMPARE(edit->text(), QStringLiteral("mai"));
        QCOMPARE(edit->font().pixelSize(), 16); // a name that fits keeps the edit's own face
    }

    // The year column is the clock's year. In June, February has already passed, so the following
    // year decides the length: June 2023 leads to February 2024 and 29 days.
    void day_31_in_february_is_held_to_the_month_data() {
        // The controls stand for February's next occurrence: after it, next year's.
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("last_day");
        QTest::newRow("January 2025") << 2025 << 1 << 28;
        QTest::newRow("January 2024, a leap year") << 2024 << 1 << 29;
        QTest::newRow("June 2024: February 2025") << 2024 << 6 << 28;
        QTest::newRow("June 2023: February 2024") << 2023 << 6 << 29;
        QTest::newRow("June 2099: 2100 is no leap year") << 2099 << 6 << 28;
    }
    // Day and month are typed separately, so the edits can briefly read 31 and feb. The date value
    // is limited at the key release, to 228 for instance, while the day edit keeps 31 until the
    // pointer moves.
    void day_31_in_february_is_held_to_the_month() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, last_day);
        d->world.clock.time.year = year;
        d->world.clock.time.month = month;
        start();
        d->rest_on("DayEdit");
        d->type(QStringLiteral("31"));
        d->rest_on("MonthEdit");
        d->type(QStringLiteral("feb"));
        QCOMPARE(d->state.clocks.display_date, 200 + last_day);
        QCOMPARE(d->text("DayEdit"), QStringLiteral("31"));
        d->move_over("DayLabel");
        QCOMPARE(d->text("DayEdit"), QString::number(last_day));
    }

    // A step writes the edit in its normal form at once, with no pointer move needed: 10 becomes a
    // blank and 9. The date value then combines both controls, July and 9 giving 709.
    void the_date_up_downs_write_their_edits() {
        start();
        d->rest_on("DayEdit");
        d->type(QStringLiteral("10"));
        d->step("DayUpDown", false);
        QCOMPARE(d->text("DayEdit"), QStringLiteral(" 9"));
        d->step("MonthUpDown", true);
        QCOMPARE(d->text("MonthEdit"), QStringLiteral("Jul"));
        QCOMPARE(d->state.clocks.display_date, 709);
    }

    // No city has been pointed at, so both clocks show the same time and both columns expect the
    // same text. In 24-hour mode the shortcut must change nothing.
    void ctrl_m_toggles_the_active_clock_in_12_hour_mode_only_data() {
        QTest::addColumn<bool>("hrs24");
        QTest::addColumn<bool>("there");
        QTest::addColumn<QString>("here_after");
        QTest::addColumn<QString>("there_after");
        QTest::newRow("12-hour, Here") << false << false << " 2:05 a&m"
                                       << " 2:05 a&m";
        QTest::newRow("12-hour, There") << false << true << " 2:05 a&m"
                                        << " 2:05 a&m";
        QTest::newRow("24-hour") << true << false << "14:05 hrs"
                                 << "14:05 hrs";
    }
    // The press and the release of M are sent separately so that the state between them can be
    // checked: the active clock already shows am while the other still shows pm.
    void ctrl_m_toggles_the_active_clock_in_12_hour_mode_only() {
        QFETCH(bool, hrs24);
        QFETCH(bool, there);
        QFETCH(QString, here_after);
        QFETCH(QString, there_after);
        start(hrs24);
        d->key(there ? Qt::Key_T : Qt::Key_H, Qt::ControlModifier);
        QVERIFY(d->has_focus(there ? "ThereHrsEdit" : "HereHrsEdit"));
        QCOMPARE(d->state.clocks.here_active, !there);
        QTest::keyPress(d->focused(), Qt::Key_M, Qt::ControlModifier);
        if (!hrs24) { // toggled at once; the other clock follows at the release
            QCOMPARE(clock_text(there ? "There" : "Here"), QStringLiteral(" 2:05 a&m"));
            QCOMPARE(clock_text(there ? "Here" : "There"), QStringLiteral(" 2:05 p&m"));
        }
        QTest::keyRelease(d->focused(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(clock_text("Here"), here_after);
        QCOMPARE(clock_text("There"), there_after);
    }

    void ctrl_c_closes_the_window_whatever_else_is_held_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Alt") << int(Qt::ControlModifier | Qt::AltModifier);
    }
    void ctrl_c_closes_the_window_whatever_else_is_held() {
        QFETCH(int, modifiers);
        start();
        d->key(Qt::Key_C, Qt::KeyboardModifiers(modifiers));
        QVERIFY(!d->form().isVisible());
    }

    // Also shows that the shortcuts need Ctrl, since the same letter without it is ordinary text
    // for the edit.
    void ctrl_s_h_and_t_move_the_focus() {
        start();
        d->key(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(d->has_focus("ThereHrsEdit"));
        d->key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(d->has_focus("SearchEdit"));
        d->type(QStringLiteral("c")); // a plain c types, over the text Ctrl+S selected; only Ctrl+C closes
        QVERIFY(d->form().isVisible());
        QCOMPARE(d->text("SearchEdit"), QStringLiteral("c"));
        d->key(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(d->has_focus("HereHrsEdit"));
        QVERIFY(d->state.clocks.here_active);
    }

    // The caret is placed between the two characters of " 2", where a line edit that received an
    // arrow key would move it or, with Shift, select text. An unchanged caret and an empty
    // selection therefore show that the edit never acted on the key.
    void arrow_keys_move_between_cities_and_not_the_caret() {
        start();
        d->key(Qt::Key_H, Qt::ControlModifier);
        QLineEdit* e = d->edit("HereHrsEdit");
        e->setCursorPosition(1);
        struct step {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int city;
        };
        // The rows build on each other, each starting from the city the previous one left
        // selected. City numbers are 0 for Alpha, 1 for Beta and 2 for Gamma, so reordering the
        // rows changes what they expect.
        const step steps[] = {
            {Qt::Key_Right, {}, 2},                  // Alpha to Gamma
            {Qt::Key_Down, {}, 1},                   // Gamma to Beta
            {Qt::Key_Right, Qt::ControlModifier, 1}, // with Ctrl held nothing moves
            {Qt::Key_Left, Qt::ShiftModifier, 0},    // Beta to Alpha; Shift does not matter
            {Qt::Key_Up, {}, 0},                     // nothing above Alpha: it stays
        };
        for (const step& s : steps) {
            d->key(s.key, s.mods);
            QCOMPARE(d->state.sel.curr_city_ind, s.city);
            QCOMPARE(e->cursorPosition(), 1);
            QCOMPARE(e->selectedText(), QString());
        }
        QCOMPARE(d->caption("LocationValLabel"), QStringLiteral("Alpha, (UTC) Zone A, Land"));

        // Alt alone starts the menu bar's keyboard navigation, which keeps its arrows.
        d->key(Qt::Key_Alt);
        QCOMPARE(d->focused(), d->form().menuBar());
        d->key(Qt::Key_Right);
        QCOMPARE(d->form().menuBar()->activeAction()->text(), QStringLiteral("&Help"));
        QCOMPARE(d->state.sel.curr_city_ind, 0);
        d->key(Qt::Key_Escape);
        QCOMPARE(d->focused(), e);

        d->form().map_paint_box_click(); // locked: the arrows are ignored
        d->key(Qt::Key_Right);
        QCOMPARE(d->state.sel.curr_city_ind, 0);
    }

    // With the text selected, a line edit would clear it on Delete and drop the selection on Home.
    // Both survive, so neither key reached it.
    void delete_home_and_end_do_nothing_while_backspace_deletes() {
        start();
        d->key(Qt::Key_H, Qt::ControlModifier);
        d->key(Qt::Key_Tab); // left to the toolkit: on to the minutes, selected
        QVERIFY(d->has_focus("HereMinsEdit"));
        QLineEdit* e = d->edit("HereMinsEdit");
        QCOMPARE(e->selectedText(), QStringLiteral("05"));
        d->key(Qt::Key_Delete);
        d->key(Qt::Key_Home);
        QCOMPARE(e->text(), QStringLiteral("05"));
        QCOMPARE(e->selectedText(), QStringLiteral("05"));
        // Setting the caret also drops the selection, so Backspace removes only the 5 and not the
        // whole text.
        e->setCursorPosition(2);
        d->key(Qt::Key_Backspace);
        QCOMPARE(e->text(), QStringLiteral("0"));
        d->key(Qt::Key_End);
        d->key(Qt::Key_Backspace);
        QCOMPARE(e->text(), QString());
    }

    // The count runs across edits: two moves over the hours and one over the other clock's minutes
    // make three, and the edit under the third move gets the focus.
    void the_third_move_over_any_edit_focuses_and_selects_the_one_under_the_pointer() {
        start();
        d->move_over("HereHrsEdit");
        d->move_over("HereHrsEdit");
        QVERIFY(!d->has_focus("HereHrsEdit"));
        d->move_over("ThereMinsEdit");
        QVERIFY(d->has_focus("ThereMinsEdit"));
        QCOMPARE(d->edit("ThereMinsEdit")->selectedText(), QStringLiteral("05"));
        QVERIFY(!d->state.clocks.here_active); // resting on the There clock makes it active

        // A key press in a clock edit starts the count again.
        d->move_over("HereHrsEdit");
        d->move_over("HereHrsEdit");
        d->type(QStringLiteral("3"));
        d->move_over("HereHrsEdit");
        QVERIFY(d->has_focus("ThereMinsEdit"));
        d->move_over("HereHrsEdit");
        d->move_over("HereHrsEdit");
        QVERIFY(d->has_focus("HereHrsEdit"));
        QVERIFY(d->state.clocks.here_active);
    }

    // The labels are filled only by a recomputation with Here active. Switching the active clock
    // empties them, and switching back does not fill them again by itself.
    void making_there_active_empties_both_day_labels_until_the_next_recomputation() {
        start();
        QCOMPARE(d->caption("HereDOWLabel"), QStringLiteral("Today  (Sunday)"));
        d->rest_on("ThereHrsEdit");
        QVERIFY(!d->state.clocks.here_active);
        QCOMPARE(d->caption("HereDOWLabel"), QString());
        QCOMPARE(d->caption("ThereDOWLabel"), QString());
        move_over_map(QPoint(300, 200)); // recomputes; with There active the labels stay empty
        QCOMPARE(d->caption("ThereDOWLabel"), QString());

        d->rest_on("HereMinsEdit");
        QVERIFY(d->state.clocks.here_active);
        QCOMPARE(caption_colour(d->find<QLabel>("HereLabel")), active_caption());
        QCOMPARE(d->caption("HereDOWLabel"), QString());
        d->rest_on("HereHrsEdit"); // entering the active clock's panel changes nothing
        QCOMPARE(d->caption("HereDOWLabel"), QString());
        // One pixel further on is still Beta, but the move triggers the recomputation that fills
        // the labels.
        move_over_map(QPoint(301, 200)); // Here's 4:05 am is 2:05 pm at Beta, the same day
        QCOMPARE(d->caption("HereDOWLabel"), QStringLiteral("Today  (Sunday)"));
        QCOMPARE(d->caption("ThereDOWLabel"), QStringLiteral("Today  (Sunday)"));
    }

    // The blank comes from the padding of a single-digit hour: deleting the 2 from " 2" leaves it
    // behind. It cannot be converted, unlike an empty edit, so each attempt adds one message to
    // the list.
    void a_lone_blank_is_reported_once_per_conversion_and_the_next_digit_recovers() {
        start();
        d->key(Qt::Key_H, Qt::ControlModifier);
        d->edit("HereHrsEdit")->deselect(); // " 2", caret at the end, as a click there leaves it
        QTest::keyPress(d->focused(), Qt::Key_Backspace);
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral(" "));
        QCOMPARE(d->errors(), std::vector<std::string>{lone_blank_error}); // the change handler
        QTest::keyRelease(d->focused(), Qt::Key_Backspace);
        QCOMPARE(d->errors().size(), std::size_t{2}); // the recomputation
        // A failed conversion leaves the up-down at the last good hour.
        QCOMPARE(int(d->updown("HereHrsUpDown")->position()), 2);

        d->move_over("HereLabel"); // the checks stop at the blank; the focus stays
        QCOMPARE(d->errors().size(), std::size_t{3});
        QVERIFY(d->has_focus("HereHrsEdit"));
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral(" "));
        d->move_over("HereLabel"); // typing was cleared: no second report, the focus moves on
        QCOMPARE(d->errors().size(), std::size_t{3});
        QVERIFY(d->has_focus("SearchEdit"));
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral(" "));

        d->rest_on("HereHrsEdit");
        d->type(QStringLiteral("3"));
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("3"));
        QCOMPARE(clock_text("There"), QStringLiteral(" 3:05 p&m"));
        d->move_over("HereLabel");
        QVERIFY(d->has_focus("SearchEdit"));
        QCOMPARE(d->errors().size(), std::size_t{3});
        for (const std::string& e : d->errors())
            QCOMPARE(e, lone_blank_error);
    }

    // Nine in the morning at Beta is eleven the evening before at home. The title shows Here's
    // time now, because Here is the clock being computed.
    void a_preset_sets_its_clock_and_the_release_recomputes_the_other() {
        start();
        move_over_map(QPoint(300, 200)); // Beta, ten hours ahead
        d->click("ThereButton2");        // 9 am there
        QVERIFY(!d->state.clocks.here_active);
        QCOMPARE(clock_text("There"), QStringLiteral(" 9:00 a&m"));
        QCOMPARE(clock_text("Here"), QStringLiteral("11:00 p&m"));
        QCOMPARE(d->form().parts().clocks.title_text(), std::string("11:00 pm"));
        QVERIFY(d->has_focus("SearchEdit"));
        QVERIFY(!d->form().parts().focus.button_down());

        // Switching the active There clock to pm moves it twelve hours, and Here follows from 11
        // pm to 11 am.
        d->click("ThereAMPMButton");
        QCOMPARE(clock_text("There"), QStringLiteral(" 9:00 p&m"));
        QCOMPARE(clock_text("Here"), QStringLiteral("11:00 a&m"));
    }

    // The press, the move and the release all go to the same button, as they do for a real pointer
    // while a button is held. Only the release hands the focus to the search edit, and as it lies
    // outside the button the preset is not applied.
    void while_a_button_is_held_the_pointer_leaves_the_focus_alone() {
        start();
        QPushButton* b = d->find<QPushButton>("HereButton1");
        QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
        QVERIFY(d->form().parts().focus.button_down());
        QVERIFY(d->has_focus("HereButton1"));
        QTest::mouseMove(b, b->rect().center() + QPoint(0, 30)); // off the button, over the panel
        QVERIFY(d->has_focus("HereButton1"));
        QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center() + QPoint(0, 30));
        QVERIFY(!d->form().parts().focus.button_down());
        QVERIFY(d->has_focus("SearchEdit"));
        QCOMPARE(clock_text("Here"), QStringLiteral(" 2:05 p&m")); // released off it: no click
    }

    // The clock passes midnight from 30 June to 1 July, so day and month must change together,
    // from 630 to 701. Once the user has typed a 5 the date is theirs, and the next midnight
    // leaves it at 705.
    void the_date_controls_follow_the_system_date_until_the_user_sets_one() {
        d->world.clock.time = {2025, 6, 30, 23, 59, 59};
        start();
        d->rest_on("ThereHrsEdit"); // There active: the timer sets no clock, the date still moves
        d->world.clock.time = {2025, 7, 1, 0, 0, 0};
        d->form().clock_timer_timer();
        QCOMPARE(d->text("DayEdit"), QStringLiteral(" 1"));
        QCOMPARE(d->text("MonthEdit"), QStringLiteral("Jul"));
        QCOMPARE(d->state.clocks.display_date, 701);

        d->rest_on("DayEdit");
        d->type(QStringLiteral("5"));
        d->world.clock.time = {2025, 7, 2, 0, 0, 0};
        d->form().clock_timer_timer();
        QCOMPARE(d->text("DayEdit"), QStringLiteral("5"));
        QCOMPARE(d->state.clocks.display_date, 705);
    }

    // Setting "9 am next Friday": the date, the am/pm button and Ctrl+M are
    // the user at work, so the next ticks leave the set time alone.
    void a_set_time_stays_while_the_date_and_the_half_of_day_are_worked_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("day typed") << QStringLiteral("day");
        QTest::newRow("month typed") << QStringLiteral("month");
        QTest::newRow("day stepped") << QStringLiteral("day step");
        QTest::newRow("month stepped") << QStringLiteral("month step");
        QTest::newRow("am/pm clicked") << QStringLiteral("ampm");
        QTest::newRow("ctrl+m") << QStringLiteral("ctrl+m");
    }
    // The preset is clicked at 0 ms and the action follows at 9000. At 15000 the preset is 15
    // seconds old but the action only 6, so the time must hold. At 20500 the action is 11.5
    // seconds old, past the ten-second limit, and the clock returns to the current time.
    void a_set_time_stays_while_the_date_and_the_half_of_day_are_worked() {
        QFETCH(QString, action);
        start();
        d->click("HereButton2"); // 9 am, at tick 0
        QCOMPARE(clock_text("Here"), QStringLiteral(" 9:00 a&m"));
        d->world.ticks.ms = 9000;
        if (action == QLatin1String("day")) {
            d->rest_on("DayEdit");
            d->type(QStringLiteral("2"));
        } else if (action == QLatin1String("month")) {
            d->rest_on("MonthEdit");
            d->type(QStringLiteral("Jul"));
        } else if (action == QLatin1String("day step")) {
            d->step("DayUpDown", true);
        } else if (action == QLatin1String("month step")) {
            d->step("MonthUpDown", true);
        } else if (action == QLatin1String("ampm")) {
            d->click("HereAMPMButton");
        } else {
            d->rest_on("HereHrsEdit");
            d->key(Qt::Key_M, Qt::ControlModifier);
        }
        // Read after the action, because the button and Ctrl+M themselves change the time, from
        // 9:00 am to 9:00 pm, and that new time is the one that must stay.
        const QString set = clock_text("Here");
        d->world.ticks.ms = 15000; // past ten seconds after the preset, not after the touch
        d->form().clock_timer_timer();
        QCOMPARE(clock_text("Here"), set);
        d->world.ticks.ms = 20500;
        d->form().clock_timer_timer();
        QCOMPARE(clock_text("Here"), QStringLiteral(" 2:05 p&m")); // then Now again
    }
};

QTEST_MAIN(tst_main_entry)
#include "tst_main_entry.moc"
