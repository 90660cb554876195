// The Plan dialog over the real main window: its strips of hours and their
// colours, the hours where all are working in words, ticking a city and
// changing the working hours, clicking an hour onto the Here clock, copying
// it, opening it with Ctrl+P, and its size following the font.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "gui/main_window/clock_pair.h"
#include "gui/main_window/main_form.h"
#include "gui/planner/plan_city_list.h"
#include "gui/planner/plan_form.h"
#include "gui/planner/plan_grid.h"
#include "support/form_driver.h"

using namespace horavia;
using horavia::testing::form_driver;

namespace {

// The cities of tests/data/convert.
constexpr std::int32_t london = 0;
// Positions in the city tables that init() loads. The tests that load the shipped tables instead
// overwrite the home and There selection after start().
constexpr std::int32_t tokyo = 1;
constexpr std::int32_t new_york = 5;

} // namespace

// Each test runs against a main window made anew by init(): start() sets the scene, then
// open_plan() builds the dialog from the driver's state and the Here clock, so the two go in that
// order. The tests read the dialog through its object names and its grid, and changes go back to
// the main window through the callback given to the dialog.
class tst_plan_form : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;
    // Its callback reaches into the form that d owns, so it must go before d: cleanup() resets it
    // first, and as a later member it is also destroyed before d.
    std::unique_ptr<plan_form> plan;
    planner_state memory; // what the window keeps between openings

    // The main window on Wednesday 10 March 2027 at 14:05 with London at home
    // and New York as the There city, under the fixed rule: both on standard
    // time, five hours apart.
    void start() {
        // Set before d->start(), so the Here clock comes up at 14:05; the tests that expect hour
        // 14 as the chosen one rest on this.
        d->world.clock.time = {2027, 3, 10, 14, 5, 30};
        d->world.locale.hrs24 = true;
        QVERIFY(d->start());
        // Written straight into the state. The dialog takes the pair when it is built, so a change
        // of city needs a new open_plan() to show.
        d->state.sel.home_city_ind = london;
        d->state.sel.curr_city_ind = new_york;
    }
    void open_plan() {
        // The moment is made from the displayed year and the reading of the Here clock, so it
        // follows what the main window shows and not the driver's clock directly.
        const shown_moment moment = clocks_moment(d->state, d->state.clocks.display_year,
                                                  d->form().parts().clocks.here().read_minutes(true));
        // The last argument is the way back: the dialog calls it with the minutes of the hour
        // chosen, and the Here clock is set to them.
        plan = std::make_unique<plan_form>(d->state, memory, d->world.sv, moment,
                                           [this](std::int32_t m) { d->form().set_here_minutes(m); });
        plan->show();
        // Clicks and measured sizes need a window that is really on show, so the helper waits for
        // that before a test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(plan.get()));
    }
    // Row 0 is the home city, row 1 the There city, and ticked cities follow. The column is the
    // hour at home, whatever hour the cell itself shows: column 13 of New York reads 08:00.
    QTableWidgetItem* cell(int city, int hour) { return plan->grid()->item(city, hour); }
    // The label must exist under that name, as the pointer found is used at once.
    QString label(const char* name) { return plan->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QSpinBox* spin(const char* name) { return plan->findChild<QSpinBox*>(QString::fromLatin1(name)); }
    // Clicks the middle of the home strip's cell, where column and hour shown agree.
    // visualItemRect() answers in the viewport's coordinates, so the click goes to the viewport
    // and not to the grid.
    void click_hour(int hour) {
        plan_grid* g = plan->grid();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, hour)).center());
    }

private slots:
    // Qt Test calls this before every test function and every data row. The planner state is
    // emptied too, or cities ticked and hours set in one test would show up in the next.
    void init() {
        d = std::make_unique<form_driver>("convert");
        memory = planner_state{};
    }
    void cleanup() {
        plan.reset();
        d.reset();
    }

    void strips_of_hours_coloured_by_kind() {
        start();
        open_plan();
        plan_grid* g = plan->grid();
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->columnCount(), 24);
        QCOMPARE(g->verticalHeaderItem(0)->text(), QStringLiteral("London"));
        QCOMPARE(g->verticalHeaderItem(1)->text(), QStringLiteral("New York"));
        // One cell to check: city is the row and hour the column, text is what is drawn, and
        // spoken is what assistive tools get, with the city, the day shift and the kind in words.
        struct expected {
            int city, hour;
            const char* text;
            hour_kind kind;
            const char* spoken;
        };
        // New York is five hours behind, so column 0 is 19:00 of the day before: the cell's text
        // leaves the shift out and the spoken text adds (-1). Column 23 is 18:00 there and only
        // waking, because the working day of 8 to 18 does not include its end.
        const expected cells[] = {
            {0, 3, "03:00", hour_kind::night, "London, 03:00, night"},
            {0, 7, "07:00", hour_kind::waking, "London, 07:00, waking"},
            {0, 9, "09:00", hour_kind::working, "London, 09:00, working"},
            {1, 0, "19:00", hour_kind::waking, "New York, 19:00 (-1), waking"},
            {1, 13, "08:00", hour_kind::working, "New York, 08:00, working"},
            {1, 23, "18:00", hour_kind::waking, "New York, 18:00, waking"},
        };
        for (const expected& e : cells) {
            QTableWidgetItem* i = cell(e.city, e.hour);
            QCOMPARE(i->text(), QString::fromLatin1(e.text));
            QCOMPARE(i->background().color(), plan_grid::kind_colour(e.kind));
            QCOMPARE(i->data(Qt::AccessibleTextRole).toString(), QString::fromLatin1(e.spoken));
        }
        // The loop compares each cell with kind_colour() itself, so it would also pass if all
        // kinds had one colour; these two lines rule that out.
        QVERIFY(plan_grid::kind_colour(hour_kind::working) != plan_grid::kind_colour(hour_kind::waking));
        QVERIFY(plan_grid::kind_colour(hour_kind::waking) != plan_grid::kind_colour(hour_kind::night));
    }

    void overlap_in_words_and_the_clocks_hour_chosen() {
        start();
        open_plan();
        // Both cities work from 8 to 18. New York's day is 13:00 to 23:00 in London, and what it
        // shares with London's own is 13:00 to 18:00.
        QCOMPARE(label("PlanOverlapLabel"),
                 QStringLiteral("All working: 13:00\u201318:00 London = 08:00\u201313:00 New York"));
        QCOMPARE(label("PlanDateLabel"), QStringLiteral("Wed 10 Mar 2027 at London, fixed daylight saving"));
        QCOMPARE(plan->grid()->chosen(), std::optional<std::size_t>(14)); // the Here clock shows 14:05
        // The line speaks of the whole hour, so 14:05 on the clock becomes 14:00, and 09:00 in New
        // York.
        QCOMPARE(label("PlanHourLabel"),
                 QStringLiteral("14:00 London (UTC) = 09:00 New York (UTC\u22125), Wed 10 Mar 2027"));
    }

    // The wrapped lines remember their heights: a new text or font is measured anew.
    void the_wrapped_lines_are_as_tall_as_their_text_at_every_width() {
        start();
        open_plan();
        for (const char* name : {"PlanOverlapLabel", "PlanHourLabel"}) {
            auto* line = plan->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(line != nullptr);
            // A label made on the spot has no remembered height, so its answer is the measure for
            // the dialog's own line with the same text and font.
            const auto same_as_a_fresh_label = [line, name] {
                QLabel fresh(line->text());
                fresh.setWordWrap(true);
                fresh.setFont(line->font());
                // The same three widths are asked again after each change, so a height kept from
                // the old text or font would be found out.
                for (const int width : {60, 140, 600}) {
                    QVERIFY2(
                        line->heightForWidth(width) == fresh.heightForWidth(width),
                        qPrintable(QStringLiteral("%1 at %2").arg(QString::fromLatin1(name)).arg(width)));
                }
            };
            // This first round also makes the line work out its heights before the text changes;
            // without it there would be nothing stale to catch.
            same_as_a_fresh_label();
            line->setText(line->text() + QStringLiteral(" and a good deal more to say on a second line"));
            same_as_a_fresh_label();
            QFont bigger = line->font();
            bigger.setPointSizeF(bigger.pointSizeF() * 2);
            line->setFont(bigger);
            same_as_a_fresh_label();
        }
    }

    void ticking_a_city_adds_its_strip() {
        start();
        open_plan();
        plan->city_list()->set_ticked(tokyo, true);
        QCOMPARE(plan->grid()->rowCount(), 3);
        QCOMPARE(plan->grid()->verticalHeaderItem(2)->text(), QStringLiteral("Tokyo"));
        // Tokyo is nine hours ahead, so midnight in London is 09:00 there.
        QCOMPARE(cell(2, 0)->text(), QStringLiteral("09:00"));
        // In London hours, New York works 13:00 to 23:00 and Tokyo 23:00 to 09:00. London and New
        // York share 13:00 to 18:00, and none of that is in Tokyo's day, so the line falls back to
        // the best hour.
        QVERIFY2(
            label("PlanOverlapLabel").startsWith(QStringLiteral("No hour when all are working; the best: ")),
            qPrintable(label("PlanOverlapLabel")));
        plan->city_list()->set_ticked(tokyo, false);
        QCOMPARE(plan->grid()->rowCount(), 2);
        // The home and the There city cannot be unticked.
        plan->city_list()->set_ticked(new_york, false);
        QCOMPARE(plan->grid()->rowCount(), 2);
    }

    void the_next_opening_keeps_the_ticks_and_the_hours() {
        start();
        open_plan();
        plan->city_list()->set_ticked(tokyo, true);
        spin("PlanWorkFromSpin")->setValue(9);
        // Only the dialog goes; memory stays, and the next open_plan() hands the same object to
        // the new dialog.
        plan.reset();
        open_plan();
        QCOMPARE(plan->grid()->rowCount(), 3);
        QCOMPARE(spin("PlanWorkFromSpin")->value(), 9);
        // The end was not touched, so it keeps its starting value of 18.
        QCOMPARE(spin("PlanWorkToSpin")->value(), 18);
        // The There city moved to Tokyo: it is in once, as the There city.
        plan.reset();
        d->state.sel.curr_city_ind = tokyo;
        open_plan();
        // Tokyo is still ticked in memory and is now the There city as well, yet gets one strip.
        // New York was in only as the There city, so it drops out: London and Tokyo make two.
        QCOMPARE(plan->grid()->rowCount(), 2);
        QCOMPARE(plan->grid()->verticalHeaderItem(1)->text(), QStringLiteral("Tokyo"));
    }

    void working_hours_change_the_colours_and_the_answer() {
        start();
        open_plan();
        spin("PlanWorkFromSpin")->setValue(9);
        spin("PlanWorkToSpin")->setValue(17);
        // 08:00 was working under the 8 to 18 day and falls outside 9 to 17. New York's new day is
        // 14:00 to 22:00 in London, which leaves 14:00 to 17:00 in common.
        QCOMPARE(cell(0, 8)->background().color(), plan_grid::kind_colour(hour_kind::waking));
        QCOMPARE(label("PlanOverlapLabel"),
                 QStringLiteral("All working: 14:00\u201317:00 London = 09:00\u201312:00 New York"));
        // The end cannot come before the start: it moves on with it.
        spin("PlanWorkFromSpin")->setValue(20);
        // The end stood at 17, before the new start of 20, and is moved to one hour after it. New
        // York's 20:00 to 21:00 is 01:00 to 02:00 in London, so no hour is shared.
        QCOMPARE(spin("PlanWorkToSpin")->value(), 21);
        // The first 28 characters are exactly the words compared; the best hour that may follow is
        // left out.
        QCOMPARE(label("PlanOverlapLabel").left(28), QStringLiteral("No hour when all are working"));
    }

    void clicking_an_hour_sets_the_here_clock_and_copy_takes_it() {
        start();
        open_plan();
        click_hour(16);
        // The click runs through the callback into the main form: the hour becomes 16, the minutes
        // go from 05 to 00, and the There clock follows to 11.
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("16"));
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("00"));
        QCOMPARE(d->text("ThereHrsEdit"), QStringLiteral("11"));
        QCOMPARE(plan->grid()->chosen(), std::optional<std::size_t>(16));
        QCOMPARE(label("PlanHourLabel"),
                 QStringLiteral("16:00 London (UTC) = 11:00 New York (UTC\u22125), Wed 10 Mar 2027"));
        // Emptied first, so that text left from before cannot pass for the copy.
        QApplication::clipboard()->clear();
        QTest::mouseClick(plan->findChild<QPushButton*>(QStringLiteral("PlanCopyButton")), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("16:00 London (UTC) = 11:00 New York (UTC\u22125), Wed 10 Mar 2027"));
    }

    void save_to_calendar_writes_the_chosen_hour_where_the_dialog_says() {
        start();
        open_plan();
        click_hour(16);
        QTemporaryDir dir;
        QString offered;
        QString answer = dir.filePath(QStringLiteral("meeting.ics"));
        // Stands in for the file dialog, which would wait for a user. It captures by reference:
        // offered receives the suggested name, and the value of answer at the time of each click
        // decides the path.
        plan->set_save_path_asker([&](QWidget*, const QString& suggested) {
            offered = suggested;
            return answer;
        });
        QTest::mouseClick(plan->findChild<QPushButton*>(QStringLiteral("PlanCalendarButton")),
                          Qt::LeftButton);
        QCOMPARE(offered, QStringLiteral("meeting-2027-03-10.ics"));
        QFile file(answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // iCalendar folds long lines with a line break and a space. Joining them again lets the
        // searches below find a line wherever it was folded.
        const QString ics = QString::fromUtf8(file.readAll()).remove(QStringLiteral("\r\n "));
        // London is on UTC on this date, so 16:00 is written as 160000Z; the entry lasts one hour.
        QVERIFY2(ics.contains(QStringLiteral("\r\nDTSTART:20270310T160000Z\r\nDTEND:20270310T170000Z\r\n")),
                 qPrintable(ics));
        // The summary is the chosen hour's line, with its comma escaped by a backslash as
        // iCalendar text requires.
        QVERIFY2(ics.contains(
                     QStringLiteral("\r\nSUMMARY:16:00 London (UTC) = 11:00 New York (UTC\u22125)\\, Wed 10 "
                                    "Mar 2027\r\n")),
                 qPrintable(ics));
        // Cancelled, nothing is written.
        answer = dir.filePath(QStringLiteral("other.ics"));
        const QString cancelled = answer;
        // An empty path from the asker counts as a cancelled dialog.
        answer.clear();
        QTest::mouseClick(plan->findChild<QPushButton*>(QStringLiteral("PlanCalendarButton")),
                          Qt::LeftButton);
        QVERIFY(!QFile::exists(cancelled));
    }

    void ctrl_p_opens_it_from_the_main_window() {
        start();
        bool seen = false;
        int strips = 0;
        // The dialog is modal and holds the key click below until it closes, so the timer is set
        // beforehand: it fires while the dialog is open, notes what it sees and rejects it. If no
        // Plan dialog is up, seen stays false.
        QTimer::singleShot(50, [&] {
            if (auto* form = qobject_cast<plan_form*>(QApplication::activeModalWidget())) {
                seen = true;
                strips = form->grid()->rowCount();
                form->reject();
            }
        });
        QTest::keyClick(d->edit("HereHrsEdit"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(seen);
        QCOMPARE(strips, 2);
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("14")); // closing it changes nothing
    }

    void its_cells_follow_the_font_and_shrink_to_fit() {
        start();
        const QFont before = QApplication::font();
        QFont small = before;
        small.setPointSize(8);
        // The application font is set before open_plan(), so each dialog is built with it.
        QApplication::setFont(small);
        open_plan();
        // More room than the grid can need, so the font alone decides the width of a column.
        plan->grid()->fit_within(QSize(5000, 5000));
        const int narrow = plan->grid()->columnWidth(0);
        plan.reset();
        QFont big = before;
        big.setPointSize(16);
        QApplication::setFont(big);
        open_plan();
        plan_grid* g = plan->grid();
        g->fit_within(QSize(5000, 5000));
        const int wide = g->columnWidth(0);
        // The font doubles from 8 to 16 points, but the column need only grow by more than half:
        // 30 pixels must become at least 46.
        QVERIFY2(wide > narrow * 3 / 2, qPrintable(QStringLiteral("%1 -> %2").arg(narrow).arg(wide)));
        // Where the screen is too narrow for the day the hours get smaller, never a scroll bar.
        const int room = g->full_width() * 3 / 4;
        g->fit_within(QSize(room, 5000));
        // A failed check leaves the test at once, so the font is put back before the last two.
        QApplication::setFont(before);
        QVERIFY2(g->full_width() <= room,
                 qPrintable(QStringLiteral("%1 in %2").arg(g->full_width()).arg(room)));
        QVERIFY(g->columnWidth(0) < wide);
    }

    // A laptop's screen of 1366 x 768 shows the whole day in both clock forms,
    // with a third city ticked, in a common desktop font.
    void the_whole_day_shows_without_scrolling_data() {
        // Qt Test pairs this function with the test of the same name less "_data" and runs that
        // test once for each row.
        QTest::addColumn<bool>("hrs24");
        QTest::newRow("24-hour") << true;
        QTest::newRow("12-hour") << false;
    }
    void the_whole_day_shows_without_scrolling() {
        QFETCH(bool, hrs24);
        start();
        // Set after start(), which asks for the 24-hour form, and before the dialog is built.
        d->state.clocks.hrs24_mode = hrs24;
        const QFont before = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        open_plan();
        plan->city_list()->set_ticked(tokyo, true);
        const QSize laptop(1366, 768);
        // Nineteen twentieths of the screen, which QSize rounds to 1298 x 730.
        plan->fit_to(laptop * 19 / 20);
        QApplication::setFont(before);
        plan_grid* g = plan->grid();
        QVERIFY(plan->width() <= laptop.width() && plan->height() <= laptop.height());
        // The header's length is the sum of the columns; when it is no more than the viewport's
        // width there is nothing to scroll. The check is retried because the layout may settle
        // only after some events.
        QTRY_VERIFY2(
            g->horizontalHeader()->length() <= g->viewport()->width(),
            qPrintable(
                QStringLiteral("%1 in %2").arg(g->horizontalHeader()->length()).arg(g->viewport()->width())));
        // A day shift sits under the time, in a taller strip, not over the time's last digit.
        QVERIFY(cell(1, 0)->data(Qt::UserRole + 2).toInt() != 0);
        // New York's strip has a shift to show and London's has none, which is why the second must
        // be the taller.
        QVERIFY(g->verticalHeader()->sectionSize(1) > g->verticalHeader()->sectionSize(0));
    }

    // With many cities ticked the dialog still fits a laptop's screen whole,
    // its buttons included: up to a score of strips every hour and every
    // strip shows; past what any font fits, the strips scroll and the hours
    // still do not.
    void many_cities_fit_a_laptop_screen_data() {
        QTest::addColumn<bool>("hrs24");
        // The number of cities to tick beyond the home and the There city. The loop in the test
        // also stops at the last city, so 1000 need not match how many there are.
        QTest::addColumn<int>("ticked");
        QTest::addColumn<bool>("all_strips");
        QTest::newRow("24-hour, 16 more") << true << 16 << true;
        QTest::newRow("12-hour, 16 more") << false << 16 << true;
        QTest::newRow("24-hour, every city") << true << 1000 << false;
        QTest::newRow("12-hour, every city") << false << 1000 << false;
    }
    void many_cities_fit_a_laptop_screen() {
        QFETCH(bool, hrs24);
        QFETCH(int, ticked);
        QFETCH(bool, all_strips);
        // Replaces the driver made by init() with one over the shipped tables; this has to come
        // before start().
        d = std::make_unique<form_driver>(
            QStringLiteral(HORAVIA_SHIPPED_DIR),
            std::initializer_list<const char*>{"country.dat", "zones.dat", "city.dat"});
        start();
        // start() chose indices meant for the small test tables, so the pair is set again here.
        d->state.sel.home_city_ind = 0;
        d->state.sel.curr_city_ind = 1;
        d->state.clocks.hrs24_mode = hrs24;
        const QFont before = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        open_plan();
        // Cities 0 and 1 are in already. With 16 more, c runs from 2 to 17, which makes the 18
        // strips checked below.
        for (std::int32_t c = 2; c < d->state.data.city_count && c < 2 + ticked; ++c)
            plan->city_list()->set_ticked(c, true);
        const QSize room = QSize(1366, 768) * 19 / 20;
        plan->fit_to(room);
        QApplication::setFont(before);
        plan_grid* g = plan->grid();
        QVERIFY(g->rowCount() >= 18);
        QVERIFY2(plan->width() <= room.width() && plan->height() <= room.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(plan->width()).arg(plan->height())));
        // Nothing is cut off at the dialog's foot.
        auto* close = plan->findChild<QPushButton*>(QStringLiteral("PlanCloseButton"));
        // The button's rectangle is moved into the dialog's coordinates, and the whole of it must
        // lie inside the dialog.
        QTRY_VERIFY(plan->rect().contains(QRect(close->mapTo(plan.get(), QPoint(0, 0)), close->size())));
        QTRY_VERIFY2(
            g->horizontalHeader()->length() <= g->viewport()->width(),
            qPrintable(
                QStringLiteral("%1 in %2").arg(g->horizontalHeader()->length()).arg(g->viewport()->width())));
        QVERIFY(!g->horizontalScrollBar()->isVisible());
        // With every city ticked the strips may scroll, so their height is checked only in the
        // rows that promise to show them all.
        if (all_strips) {
            QVERIFY2(g->verticalHeader()->length() <= g->viewport()->height(),
                     qPrintable(QStringLiteral("%1 in %2")
                                    .arg(g->verticalHeader()->length())
                                    .arg(g->viewport()->height())));
            QVERIFY(!g->verticalScrollBar()->isVisible());
        }
    }

    // A dialog that grows while it is open, as cities are ticked, stays on its screen.
    void growing_keeps_it_on_the_screen() {
        d = std::make_unique<form_driver>(
            QStringLiteral(HORAVIA_SHIPPED_DIR),
            std::initializer_list<const char*>{"country.dat", "zones.dat", "city.dat"});
        start();
        d->state.sel.home_city_ind = 0;
        d->state.sel.curr_city_ind = 1;
        open_plan();
        const QRect area = plan->screen()->availableGeometry();
        // Puts the dialog's frame at the foot of the screen, one pixel above the last row, so that
        // growing downwards would take it off the screen.
        plan->move(area.left(), area.bottom() - plan->frameGeometry().height());
        // Eighteen more cities, ticked while the dialog is open, bring it to twenty strips.
        for (std::int32_t c = 2; c < 20; ++c)
            plan->city_list()->set_ticked(c, true);
        // frameGeometry() takes in the title bar and borders too. The check is retried, as
        // resizing and moving may take a few turns of the event loop.
        QTRY_VERIFY2(area.contains(plan->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3 x %4 in %5 x %6")
                                    .arg(plan->frameGeometry().x())
                                    .arg(plan->frameGeometry().y())
                                    .arg(plan->frameGeometry().width())
                                    .arg(plan->frameGeometry().height())
                                    .arg(area.width())
                                    .arg(area.height())));
    }

    // One object at a time tells assistive tools it has the focus: a list's
    // or the hours' current item only while the list or the hours have it.
    void only_the_focused_control_reads_as_focused() {
        start();
        open_plan();
        plan->activateWindow();
        QTRY_VERIFY(plan->grid()->hasFocus());
        auto focused_objects = [this] {
            QStringList names;
            // A std::function, because the walk has to call itself by name for the children.
            std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
                if (a == nullptr)
                    return;
                // A view with the focus and its current item are one place: the item is what is read.
                if (a->state().focused && !(a->parent() && a->parent()->state().focused))
                    names << a->text(QAccessible::Name);
                for (int i = 0; i < a->childCount(); ++i)
                    walk(a->child(i));
            };
            walk(QAccessible::queryAccessibleInterface(plan.get()));
            return names;
        };
        QStringList seen;
        // Six stops, from the hours through the list, the two spin boxes and the copy button to
        // the calendar button; at each one exactly one name must be reported.
        for (int i = 0; i < 6; ++i) {
            const QStringList now = focused_objects();
            QVERIFY2(now.size() == 1, qPrintable(QApplication::focusWidget()->objectName() +
                                                 QLatin1String(": ") + now.join(u'|')));
            seen << now;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen.first(), QStringLiteral("Hours of the day"));
    }

    void the_keyboard_walks_the_hours_and_leaves_them_by_tab() {
        start();
        open_plan();
        plan->activateWindow();
        plan_grid* g = plan->grid();
        QTRY_VERIFY(g->hasFocus());
        QCOMPARE(g->currentColumn(), 14); // opens on the framed hour
        QTest::keyClick(g, Qt::Key_Right);
        QCOMPARE(g->currentColumn(), 15);
        QCOMPARE(g->chosen(), std::optional<std::size_t>(14)); // moving is not choosing
        QTest::keyClick(g, Qt::Key_End);
        QCOMPARE(g->currentColumn(), 23);
        QTest::keyClick(g, Qt::Key_Home);
        QCOMPARE(g->currentColumn(), 0);
        // From column 0 one step right is hour 1, and Return chooses it: the Here clock then reads
        // 01.
        QTest::keyClick(g, Qt::Key_Right);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->chosen(), std::optional<std::size_t>(1));
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("01"));
        QVERIFY(plan->isVisible()); // Enter on an hour is no Close
        // 01:00 in London is 20:00 of the day before in New York, so (-1) follows that city while
        // the date stays London's.
        QCOMPARE(label("PlanHourLabel"),
                 QStringLiteral("01:00 London (UTC) = 20:00 New York (UTC\u22125) (-1), Wed 10 Mar 2027"));
        // Tab leaves the hours at once and reaches every other control, then comes back.
        const char* order[] = {"PlanCitiesList",     "PlanWorkFromSpin", "PlanWorkToSpin", "PlanCopyButton",
                               "PlanCalendarButton", "PlanCloseButton",  "PlanGrid"};
        // A Qt table by default takes Tab as a step to the next cell, so the first round fails if
        // the grid keeps it. Seven presses go round all the controls and end on the grid again.
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_plan_form)
#include "tst_plan_form.moc"
