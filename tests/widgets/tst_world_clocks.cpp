// The World Clocks window over the shipped data: pinning from the city menu
// and from the find field, unpinning, renaming, reordering by keys and by a
// drag, the rows following a time set on the Here clock, and everything as
// it was after a restart. With nothing pinned and the window never opened,
// no file and no settings key appear.
//
// London is the home city; the clock stands at 14:05:30 summer time on
// Sunday 15 June 2025.

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QSystemTrayIcon>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "gui/city_dialog/city_find_field.h"
#include "gui/widgets/paint_box.h"
#include "gui/world_clocks/world_clocks_form.h"
#include "platform/translation.h"
#include "support/form_driver.h"
#include "support/qt_file_bytes.h"

using namespace horavia;
using horavia::testing::form_driver;

class tst_world_clocks : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;

    void start() { QVERIFY(d->start()); }
    QAction* action(const char* name) { return d->form().findChild<QAction*>(QString::fromLatin1(name)); }
    world_clocks_form* window() { return d->form().findChild<world_clocks_form*>(); }
    QByteArray clocks_file() const { return testing::read_bytes(d->path("clocks.tsv")); }
    QByteArray settings() const { return testing::read_bytes(d->path("Horavia.ini")); }
    std::int32_t city_named(const char* name) {
        for (std::int32_t i = 0; i < d->state.data.city_count; ++i) {
            if (d->state.data.city_table[static_cast<std::size_t>(i)].name == name)
                return i;
        }
        qFatal("no city %s", name);
    }
    void make_current(const char* name) {
        const city_rec& c = d->state.data.city_table[static_cast<std::size_t>(city_named(name))];
        d->form().map_paint_box_mouse_move(c.x, c.y);
    }
    void pin_city(const char* name) {
        make_current(name);
        action("PinCityItm")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    // The text a row shows in its label column, and the line a reader hears of it.
    QString row_text(int row) {
        const QTreeWidgetItem* item = window()->list()->topLevelItem(row);
        return item ? item->text(0) : QString();
    }
    QString row_line(int row) {
        const QTreeWidgetItem* item = window()->list()->topLevelItem(row);
        return item ? item->data(0, Qt::AccessibleTextRole).toString() : QString();
    }
    QStringList labels() {
        QStringList l;
        for (int i = 0; i < window()->list()->topLevelItemCount(); ++i)
            l << row_text(i);
        return l;
    }
    // As a person clicks into the window after working the map.
    void focus_list() {
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        window()->list()->setFocus();
        QTRY_VERIFY(window()->list()->hasFocus());
    }
    void select(int row) { window()->list()->setCurrentItem(window()->list()->topLevelItem(row)); }
    void key_on_list(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(window()->list(), k, mods);
    }
    QString cell(int row, int col) { return window()->list()->topLevelItem(row)->text(col); }

private slots:
    void init() {
        d = std::make_unique<form_driver>(QStringLiteral(HORAVIA_SHIPPED_DIR),
                                          std::initializer_list<const char*>{"country.dat", "zones.dat",
                                                                             "city.dat", "zones.tz",
                                                                             "cities.cat"});
        d->world.locale.hrs24 = true;
        d->world.ticks.ms = 100000; // long after any edit: the Here clock follows the time
    }
    void cleanup() {
        d.reset();
        start_translation("", "");
    }

    void unused_it_writes_no_file_and_no_key() {
        start();
        QVERIFY(window() == nullptr);
        d->form().clock_timer_timer();
        d->stop();
        QVERIFY(!QFile::exists(d->path("clocks.tsv")));
        QVERIFY(!settings().contains("World Clocks"));
        QVERIFY(!settings().contains("Clock Times"));
        QVERIFY(!settings().contains("Tray Icon"));
    }

    // The offscreen platform has no tray, as a desktop without a panel for icons.
    void without_a_tray_the_option_says_so() {
        start();
        QAction* tray = action("TrayIconItm");
        QVERIFY(tray != nullptr);
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(!tray->isEnabled());
        QVERIFY(tray->text().contains(QStringLiteral("no panel for icons")));
    }

    void pin_from_the_city_menu_and_from_the_find_field() {
        start();
        pin_city("Tokyo");
        QVERIFY(window() != nullptr);
        QTRY_VERIFY(window()->isVisible());
        QCOMPARE(labels(), (QStringList{QStringLiteral("London"), QStringLiteral("Tokyo")}));
        QCOMPARE(cell(0, 1), QStringLiteral("Home"));
        QCOMPARE(row_line(0), QStringLiteral("London, home, 14:05, Today, UTC+1, BST, summer time"));
        QCOMPARE(row_line(1), QStringLiteral("Tokyo, 22:05, Today, UTC+9, JST"));
        QVERIFY(clocks_file().contains("\tTokyo\tJapan\tAsia/Tokyo\t"));

        // A city of the catalogue that the list lacks, with its own zone.
        QLineEdit* find = window()->find_field()->edit();
        find->setFocus();
        QTest::keyClicks(find, QStringLiteral("Pokhara"));
        QTest::keyClick(find, Qt::Key_Down);
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(labels().size(), 3);
        QCOMPARE(labels().at(2), QStringLiteral("Pokhara"));
        QCOMPARE(cell(2, 2), QStringLiteral("18:50")); // UTC+5:45
        QCOMPARE(cell(2, 4), QStringLiteral("UTC+5:45"));
        QCOMPARE(cell(2, 5), QString()); // "+0545" is no abbreviation
        QVERIFY(find->text().isEmpty());

        // Escape closes the window, which lets its native window go; Ctrl+K
        // brings it back where it was, with its clocks.
        window()->move(320, 240);
        QTest::keyClick(find, Qt::Key_Escape);
        QTRY_VERIFY(!window()->isVisible());
        QTRY_VERIFY(window()->windowHandle() == nullptr);
        action("WorldClocksItm")->trigger();
        QTRY_VERIFY(window()->isVisible());
        QCOMPARE(window()->pos(), QPoint(320, 240));
        QCOMPARE(labels().size(), 3);
        QCOMPARE(cell(2, 2), QStringLiteral("18:50"));
    }

    // Under Japanese a catalogue city pinned from Find keeps its Japanese
    // name: the clocks' file holds any script, unlike "city.dat".
    void a_city_pinned_from_find_keeps_its_name_in_the_users_language() {
        QVERIFY(
            QFile::copy(QStringLiteral(HORAVIA_SHIPPED_DIR "/cities.ja.names"), d->path("cities.ja.names")));
        start_translation("ja", "");
        start();
        action("WorldClocksItm")->trigger();
        QTRY_VERIFY(window() != nullptr && window()->isVisible());
        QLineEdit* find = window()->find_field()->edit();
        find->setFocus();
        QTest::keyClicks(find, QStringLiteral("Pokhara"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(labels().last(), QStringLiteral("ポカラ"));
        QVERIFY(clocks_file().contains("\tポカラ\tNepal\tAsia/Kathmandu\t"));
    }

    // Each cell's text whole in its column, in 12-hour times too, the
    // widest of them a renamed clock's city and country.
    void every_column_holds_its_text() {
        d->world.locale.hrs24 = false;
        start();
        for (const char* city : {"Tokyo", "London"})
            pin_city(city);
        window()->rename_row(2, QStringLiteral("Office"));
        QCOMPARE(cell(2, 1), QStringLiteral("London, United Kingdom"));
        QCOMPARE(cell(1, 2), QStringLiteral("10:05 pm"));
        QTreeWidget* list = window()->list();
        const int hours = list->columnCount() - 1;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            for (int col = 0; col < hours; ++col) {
                const QTreeWidgetItem* item = list->topLevelItem(row);
                const int text = QFontMetrics(item->font(col)).horizontalAdvance(item->text(col));
                QVERIFY2(list->columnWidth(col) > text, qPrintable(item->text(col)));
            }
        }
        // The hours still show beside them.
        const int used = list->header()->sectionPosition(hours);
        QVERIFY(used + 100 <= list->viewport()->width());
    }

    void unpin_rename_and_reorder_by_keys() {
        start();
        for (const char* city : {"Tokyo", "New York", "Athens"})
            pin_city(city);
        QCOMPARE(labels(), (QStringList{QStringLiteral("London"), QStringLiteral("Tokyo"),
                                        QStringLiteral("New York"), QStringLiteral("Athens")}));
        // Rename: F2 opens the label's editor; an emptied label shows the name again.
        select(3);
        focus_list();
        key_on_list(Qt::Key_F2);
        QTRY_VERIFY(QApplication::focusWidget() != window()->list());
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClicks(editor, QStringLiteral("Mum"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(row_text(3), QStringLiteral("Mum"));
        QCOMPARE(cell(3, 1), QStringLiteral("Athens, Greece"));
        QCOMPARE(row_line(3), QStringLiteral("Mum, Athens, 16:05, Today, UTC+3, EEST, summer time"));
        QVERIFY(clocks_file().contains("Mum\tAthens\tGreece\tEurope/Helsinki"));

        // The same city twice, with two labels.
        pin_city("Athens");
        QCOMPARE(labels().last(), QStringLiteral("Athens"));

        // Alt+Up moves a clock, never above the home row.
        select(3);
        focus_list();
        key_on_list(Qt::Key_Up, Qt::AltModifier);
        key_on_list(Qt::Key_Up, Qt::AltModifier);
        key_on_list(Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(labels(),
                 (QStringList{QStringLiteral("London"), QStringLiteral("Mum"), QStringLiteral("Tokyo"),
                              QStringLiteral("New York"), QStringLiteral("Athens")}));
        QCOMPARE(window()->current_row(), 1);
        key_on_list(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(labels().at(2), QStringLiteral("Mum"));

        // Delete unpins the chosen clock; the home row stays.
        select(0);
        key_on_list(Qt::Key_Delete);
        QCOMPARE(labels().size(), 5);
        select(1);
        key_on_list(Qt::Key_Delete);
        QCOMPARE(labels(), (QStringList{QStringLiteral("London"), QStringLiteral("Mum"),
                                        QStringLiteral("New York"), QStringLiteral("Athens")}));
        const pinned_clocks_state back = load_pinned_clocks(d->path("clocks.tsv").toStdString());
        QCOMPARE(back.clocks.size(), std::size_t{3});
        if (back.clocks.size() != 3)
            return;
        QCOMPARE(back.clocks[0].label, std::string("Mum"));
        QCOMPARE(back.clocks[2].label, std::string());
    }

    void a_drag_moves_a_clock() {
        start();
        for (const char* city : {"Tokyo", "New York", "Athens"})
            pin_city(city);
        clocks_list* list = window()->list();
        select(3);
        const QRect target = list->visualItemRect(list->topLevelItem(1));
        // Let go over the upper half of Tokyo's row: the clock takes its place.
        list->drop_at(target.topLeft() + QPoint(10, 2));
        QCOMPARE(labels(), (QStringList{QStringLiteral("London"), QStringLiteral("Athens"),
                                        QStringLiteral("Tokyo"), QStringLiteral("New York")}));
    }

    void rows_follow_a_time_set_on_the_here_clock() {
        start();
        pin_city("Tokyo");
        pin_city("New York");
        d->click("HereButton2"); // 9:00 in London, summer time: 08:00 UTC
        QCOMPARE(cell(0, 2), QStringLiteral("09:00"));
        QCOMPARE(cell(1, 2), QStringLiteral("17:00"));
        QCOMPARE(cell(2, 2), QStringLiteral("04:00"));
        QCOMPARE(cell(2, 3), QStringLiteral("Today"));
        QCOMPARE(cell(2, 7), QStringLiteral("Night"));
        // A set date moves the rows with it: New York's 4:00 on the day set.
        d->click("HereButton1"); // 6:00: 05:00 UTC, 01:00 in New York
        QCOMPARE(cell(2, 2), QStringLiteral("01:00"));
        // Set from the There clock, the home row still shows the Here clock's time.
        make_current("Tokyo");
        d->click("ThereButton3"); // 12:00 in Tokyo: 03:00 UTC, 04:00 in London, 23:00 yesterday in New York
        QCOMPARE(cell(0, 2), QStringLiteral("04:00"));
        QCOMPARE(cell(1, 2), QStringLiteral("12:00"));
        QCOMPARE(cell(2, 2), QStringLiteral("23:00"));
        QCOMPARE(cell(2, 3), QStringLiteral("Yesterday"));

        // Tokyo as the home base: at the next pass, the same instant, another first row.
        action("HomeCityItm")->trigger();
        const city_rec& tokyo = d->state.data.city_table[static_cast<std::size_t>(city_named("Tokyo"))];
        d->form().update_time({tokyo.x, tokyo.y});
        QTRY_COMPARE(row_text(0), QStringLiteral("Tokyo"));
        QCOMPARE(cell(0, 2), QStringLiteral("12:00"));
    }

    void map_markers_and_clock_times_follow_the_minute() {
        start();
        const QImage bare = d->form().parts().map_paint_box->surface().copy();
        pin_city("Tokyo");
        const city_rec& tokyo = d->state.data.city_table[static_cast<std::size_t>(city_named("Tokyo"))];
        const QImage marked = d->form().parts().map_paint_box->surface().copy();
        QVERIFY(marked.pixel(tokyo.x, tokyo.y) != bare.pixel(tokyo.x, tokyo.y)); // the pinned city's marker
        QAction* times = action("ClockTimesItm");
        QVERIFY(!times->isChecked());
        times->trigger();
        const QImage at_0605 = d->form().parts().map_paint_box->surface().copy();
        QVERIFY(at_0605 != marked); // "22:05" beside Tokyo
        // A second later the map is left as it is; a minute later its label changes.
        d->world.clock.time.second = 31;
        d->world.ticks.ms += 20000; // past the grace a clock's change starts
        d->form().clock_timer_timer();
        QCOMPARE(d->form().parts().map_paint_box->surface(), at_0605);
        d->world.clock.time.minute = 6;
        d->world.ticks.ms += 20000;
        d->form().clock_timer_timer();
        QVERIFY(d->form().parts().map_paint_box->surface() != at_0605);
        d->stop();
        QVERIFY(settings().contains("Clock Times on Map=1"));
    }

    void after_a_restart_everything_is_as_it_was() {
        start();
        pin_city("Tokyo");
        window()->rename_row(1, QStringLiteral("Office"));
        // A place the offscreen platform's 800 x 800 screen shows whole, with room for the main window below.
        window()->move(100, 20);
        d->stop();
        QVERIFY(settings().contains("World Clocks=1"));
        QVERIFY(settings().contains("World Clocks Place=100,20"));

        d->state = app_state{};
        start();
        QVERIFY(window() != nullptr);
        QTRY_VERIFY(window()->isVisible());
        QCOMPARE(window()->pos(), QPoint(100, 20));
        // The main window, which opens where it likes, moves off the clocks.
        QVERIFY(!d->form().frameGeometry().intersects(window()->frameGeometry()));
        QCOMPARE(labels(), (QStringList{QStringLiteral("London"), QStringLiteral("Office")}));
        window()->close();
        d->stop();
        QVERIFY(settings().contains("World Clocks=0"));
    }
};

QTEST_MAIN(tst_world_clocks)
#include "tst_world_clocks.moc"
