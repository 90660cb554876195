// What a pointer move over the map writes: nothing while the nearest city and
// the clocks stay as they are, the There clock, its labels, the location line
// and two markers when the city changes; and a change that no control shows
// (a city edited under the pointer, the system's clock passing midnight at
// the home city) still reaches the clocks at the next move.

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

#include "gui/main_window/clock_captions.h"
#include "gui/widgets/paint_box.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"
#include "support/form_driver.h"
#include "support/paint_log.h"

using horavia::local_time;
using horavia::testing::form_driver;
using horavia::testing::paint_log;
using horavia::testing::paints_settled;

namespace {

// Alpha (home, UTC), Beta (UTC+10) and Gamma (UTC) of tests/data/main_small, in map pixels.
const QPoint alpha(100, 100);
const QPoint beta(300, 200);
const QPoint gamma_(300, 100);

// Every text change of every edit, and every paint of the labels and the map.
struct write_log {
    explicit write_log(QWidget* form, QWidget* map) : map_paints(map) {
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            edits.push_back(std::make_unique<QSignalSpy>(e, &QLineEdit::textChanged));
        for (QLabel* l : form->findChildren<QLabel*>())
            labels.push_back(std::make_unique<paint_log>(l));
    }
    int edit_writes() const {
        int n = 0;
        for (const auto& s : edits)
            n += static_cast<int>(s->count());
        return n;
    }
    int label_paints() const {
        int n = 0;
        for (const auto& l : labels)
            n += l->painted.isEmpty() ? 0 : 1;
        return n;
    }
    std::vector<std::unique_ptr<QSignalSpy>> edits;
    std::vector<std::unique_ptr<paint_log>> labels;
    paint_log map_paints;
};

// A clock as its controls show it, in the program state's terms.
horavia::clock_shown shown_by(const horavia::clock_panel& c) {
    return {c.hrs_edit()->text().toStdString(), c.mins_edit()->text().toStdString(),
            horavia::caption_is_pm(c.ampm_button()->text())};
}

} // namespace

Q_DECLARE_METATYPE(local_time)

class tst_map_move_writes : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;

    QWidget* map() { return d->form().parts().map_paint_box; }
    void move_to(QPoint p) { QTest::mouseMove(map(), p); }
    void settle() {
        QTRY_VERIFY(paints_settled(map()));
        QTRY_VERIFY(paints_settled(&d->form()));
    }

private slots:
    void init() {
        d = std::make_unique<form_driver>("main_small");
        QVERIFY(d->start());
        move_to(beta);
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        settle();
    }
    void cleanup() { d.reset(); }

    void moves_that_keep_the_city_and_the_clocks_write_nothing() {
        const QString there_hours = d->text("ThereHrsEdit");
        const QString location = d->caption("LocationValLabel");
        const int titles = d->form().parts().ticker.title_writes();
        write_log log(&d->form(), map());
        for (int i = 0; i < 20; ++i)
            move_to(beta + QPoint(i % 5 - 2, i / 5 - 2));
        QCoreApplication::processEvents();
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        QCOMPARE(log.edit_writes(), 0);
        QCOMPARE(log.label_paints(), 0);
        QCOMPARE(log.map_paints.area(), 0);
        QCOMPARE(d->form().parts().ticker.title_writes(), titles);
        QCOMPARE(d->text("ThereHrsEdit"), there_hours);
        QCOMPARE(d->caption("LocationValLabel"), location);
        // The move still did what every move does: the pointer is remembered
        // and the search edit has the focus.
        QCOMPARE(d->state.sel.last_mouse_pos.x, beta.x() + 2);
        QCOMPARE(d->state.sel.last_mouse_pos.y, beta.y() + 1);
        QVERIFY(d->has_focus("SearchEdit"));
    }

    void a_move_to_another_city_writes_its_clock_its_location_and_two_markers() {
        const QString beta_hours = d->text("ThereHrsEdit");
        write_log log(&d->form(), map());
        move_to(gamma_);
        settle();
        QCOMPARE(d->state.sel.curr_city_ind, 2);
        QVERIFY(d->text("ThereHrsEdit") != beta_hours); // UTC+10 to UTC
        QVERIFY(log.edit_writes() >= 1);
        QVERIFY(d->caption("LocationValLabel").startsWith(QStringLiteral("Gamma")));
        // Beta's marker wiped, Gamma's drawn: 6 x 6 pixels each.
        QVERIFY2(log.map_paints.area() <= 2 * 36, qPrintable(QString::number(log.map_paints.area())));
    }

    // The pass is skipped only when all it reads is unchanged: a city edited
    // under the pointer, or a clock set by the program, counts as a change.
    void a_change_that_no_move_made_reaches_the_clocks_at_the_next_move() {
        const QString beta_hours = d->text("ThereHrsEdit");
        d->state.data.city_table[1].zone_ind = 0; // Beta now keeps Alpha's time, as Edit City would leave it
        move_to(beta + QPoint(1, 0));
        QCOMPARE(d->text("ThereHrsEdit"), d->text("HereHrsEdit"));
        QVERIFY(d->text("ThereHrsEdit") != beta_hours);

        d->edit("HereHrsEdit")->setText(QStringLiteral("3"));
        move_to(beta + QPoint(2, 0));
        QCOMPARE(d->text("ThereHrsEdit"), QStringLiteral(" 3"));

        d->state.data.city_table[1].name = "Beta Nova";
        move_to(beta + QPoint(1, 0));
        QVERIFY(d->caption("LocationValLabel").startsWith(QStringLiteral("Beta Nova")));
    }

    // A move that finds nothing new for the clocks still puts back what the
    // date controls hold over a month typed only in part.
    void a_partly_typed_month_gives_way_at_the_next_move() {
        move_to(beta + QPoint(1, 0));
        d->rest_on("MonthEdit");
        d->type(QStringLiteral("Fe"));
        QCOMPARE(d->text("MonthEdit"), QStringLiteral("Fe"));
        move_to(beta + QPoint(2, 0));
        QCOMPARE(d->text("MonthEdit"), QStringLiteral("Jun"));
        QCOMPARE(int(d->updown("MonthUpDown")->position()), 6);
    }

    // The date controls hold 15 June, a Sunday in 2025, set while it was
    // today at the home city (Alpha, UTC). Once the system's clock says it is
    // 16 June there, 15 June stands for next year's, a Monday: the next move
    // over the same city must name the new weekdays, though no control and no
    // city changed. Each row changes one part of the system's clock.
    void a_new_day_at_home_reaches_the_day_labels_at_the_next_move_data() {
        QTest::addColumn<local_time>("before");
        QTest::addColumn<local_time>("after");
        // 23:29 local at UTC-0:30 is 23:59 UTC; 23:31 is past midnight there.
        QTest::newRow("the minute alone")
            << local_time{2025, 6, 15, 23, 29, 30, 0, -1800} << local_time{2025, 6, 15, 23, 31, 0, 0, -1800};
        QTest::newRow("the system's midnight")
            << local_time{2025, 6, 15, 23, 59, 30} << local_time{2025, 6, 16, 0, 0, 10};
        // 00:30 at UTC+1 is 23:30 UTC, still the 15th at home; at UTC it is the 16th.
        QTest::newRow("the system's offset from UTC")
            << local_time{2025, 6, 16, 0, 30, 0, 0, 3600} << local_time{2025, 6, 16, 0, 30, 0, 0, 0};
    }
    void a_new_day_at_home_reaches_the_day_labels_at_the_next_move() {
        QFETCH(local_time, before);
        QFETCH(local_time, after);
        QCOMPARE(int(d->updown("DayUpDown")->position()), 15);
        QCOMPARE(int(d->updown("MonthUpDown")->position()), 6);
        d->world.clock.time = before;
        move_to(beta + QPoint(1, 0));
        QCOMPARE(d->caption("HereDOWLabel"), QStringLiteral("Today  (Sunday)"));
        QCOMPARE(d->caption("ThereDOWLabel"), QStringLiteral("Tomorrow  (Monday)"));
        settle();
        const QString there_hours = d->text("ThereHrsEdit");

        write_log log(&d->form(), map());
        d->world.clock.time = after;
        move_to(beta + QPoint(0, 1));
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        QCOMPARE(d->caption("HereDOWLabel"), QStringLiteral("Today  (Monday)"));
        QCOMPARE(d->caption("ThereDOWLabel"), QStringLiteral("Tomorrow  (Tuesday)"));
        // Only the day labels had anything new to show.
        QCOMPARE(log.edit_writes(), 0);
        QCOMPARE(d->text("ThereHrsEdit"), there_hours);
        settle();
        QCOMPARE(log.label_paints(), 2);
        QCOMPARE(log.map_paints.area(), 0);
    }

    // What a move compares is the clocks as the program state holds them, so
    // they must be what the controls show after every way of changing them.
    void the_clocks_in_the_program_state_are_what_their_controls_show() {
        const auto same = [this] {
            return shown_by(d->form().parts().clocks.here()) == d->state.clocks.here_shown &&
                   shown_by(d->form().parts().clocks.there()) == d->state.clocks.there_shown;
        };
        QVERIFY(same());
        d->rest_on("HereHrsEdit");
        d->type(QStringLiteral("7"));
        QVERIFY(same());
        d->clear_focused();
        QCOMPARE(d->text("HereHrsEdit"), QString());
        QVERIFY(same());
        d->rest_on("ThereMinsEdit");
        d->type(QStringLiteral("42"));
        QVERIFY(same());
        d->step("HereMinsUpDown", true);
        QVERIFY(same());
        d->click("HereAMPMButton");
        QVERIFY(same());
        d->key(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(same());
        d->click("ThereButton3");
        QVERIFY(same());
        d->form().set_here_minutes(21 * 60 + 5);
        QVERIFY(same());
        QVERIFY(d->state.clocks.here_shown.pm);
    }

    // Likewise the date: the state is what the up-downs hold after a step, a
    // typed day, a typed month and a month whose length holds the day back.
    void the_date_in_the_program_state_is_what_the_up_downs_hold() {
        const auto held = [this] {
            const auto* day = d->form().findChild<horavia::up_down*>(QStringLiteral("DayUpDown"));
            const auto* month = d->form().findChild<horavia::up_down*>(QStringLiteral("MonthUpDown"));
            return day->position() + month->position() * 100;
        };
        QCOMPARE(d->state.clocks.date_shown, held());
        d->step("DayUpDown", true);
        QCOMPARE(d->state.clocks.date_shown, held());
        d->rest_on("MonthEdit");
        d->type(QStringLiteral("Jan"));
        QCOMPARE(d->state.clocks.date_shown / 100, 1);
        d->rest_on("DayEdit");
        d->type(QStringLiteral("31"));
        QCOMPARE(d->state.clocks.date_shown, 131);
        d->rest_on("MonthEdit");
        d->type(QStringLiteral("Apr"));
        QCOMPARE(d->state.clocks.date_shown, held());
        QCOMPARE(d->state.clocks.date_shown, 430); // April has 30 days
        d->step("MonthUpDown", false);
        QCOMPARE(d->state.clocks.date_shown, held());
        QCOMPARE(d->state.clocks.date_shown / 100, 3);
    }

    // A clock set by its am/pm button alone, with no pass after it, still
    // reaches the other clock at the next move.
    void a_half_of_day_changed_without_a_pass_reaches_the_clocks_at_the_next_move() {
        const horavia::clock_shown there = shown_by(d->form().parts().clocks.there()); // 12:05 a&m
        const QString caption = d->form().parts().clocks.here().ampm_button()->text();
        d->form().parts().clocks.here().ampm_button()->click(); // its click only, no release
        QVERIFY(d->form().parts().clocks.here().ampm_button()->text() != caption);
        QVERIFY(shown_by(d->form().parts().clocks.there()) == there);
        move_to(beta + QPoint(1, 0));
        QCOMPARE(d->form().parts().clocks.there().ampm_button()->text(), QStringLiteral("p&m"));
    }
};

QTEST_MAIN(tst_map_move_writes)
#include "tst_map_move_writes.moc"
