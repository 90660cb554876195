// Where a second window opens beside the main one: beside it where the
// screen has room, the main window moved aside the least way where only that
// leaves both whole and apart, and covering the least of it where the screen
// cannot hold both; and a place kept from an earlier run brought back onto a
// screen.

#include <QtTest>

#include "gui/services/window_place.h"

using namespace horavia;

class tst_window_place : public QObject {
    Q_OBJECT

private slots:
    void places_both_windows_data() {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QPoint>("window");
        QTest::addColumn<QPoint>("main_after");
        // The main window's frame is 638 x 389, the World Clocks' 690 x 333.
        const QSize main(638, 389);
        QTest::newRow("room_on_the_right") << QRect(0, 0, 1920, 1080) << QRect(QPoint(100, 100), main)
                                           << QPoint(746, 100) << QPoint(100, 100);
        QTest::newRow("room_on_the_left_only") << QRect(0, 0, 1920, 1080) << QRect(QPoint(1200, 100), main)
                                               << QPoint(502, 100) << QPoint(1200, 100);
        QTest::newRow("centred_on_a_large_screen_goes_below")
            << QRect(0, 0, 1920, 1080) << QRect(QPoint(641, 345), main) << QPoint(641, 742)
            << QPoint(641, 345);
        // Near the middle of 1366 x 768 no side has room: the main window moves
        // right by 318 pixels, less than the 350 leftwards that room on its right needs.
        QTest::newRow("middle_of_1366_moves_the_main_window")
            << QRect(0, 0, 1366, 768) << QRect(QPoint(380, 189), main) << QPoint(0, 189) << QPoint(698, 189);
        QTest::newRow("below_it_within_a_panel_s_strip")
            << QRect(0, 27, 1366, 741) << QRect(QPoint(364, 27), main) << QPoint(364, 424) << QPoint(364, 27);
        // Too narrow for both side by side, tall enough for one above the other.
        QTest::newRow("stacked_on_a_tall_narrow_screen")
            << QRect(0, 0, 1000, 800) << QRect(QPoint(181, 205), main) << QPoint(181, 467) << QPoint(181, 70);
        // Room for neither: the World Clocks cover the least of the main window, on the screen.
        QTest::newRow("least_cover_on_a_small_screen")
            << QRect(0, 0, 1024, 600) << QRect(QPoint(193, 105), main) << QPoint(193, 267)
            << QPoint(193, 105);
    }

    void places_both_windows() {
        QFETCH(QRect, room);
        QFETCH(QRect, main);
        QFETCH(QPoint, window);
        QFETCH(QPoint, main_after);
        const QSize size(690, 333);
        const beside_place p = place_beside(main, size, room);
        QCOMPARE(p.window, window);
        QCOMPARE(p.main, main_after);
        QVERIFY(room.contains(QRect(p.window, size)));
        QVERIFY(room.contains(QRect(p.main, main.size())));
        if (room.width() >= main.width() + 8 + size.width() ||
            room.height() >= main.height() + 8 + size.height())
            QVERIFY(!QRect(p.window, size).intersects(QRect(p.main, main.size())));
    }

    // A window placed in an earlier run, perhaps on a screen no longer there.
    void a_kept_place_stays_on_a_screen() {
        const QSize size(690, 333);
        const QList<QRect> laptop{QRect(0, 0, 1366, 768)};
        const QList<QRect> two{QRect(0, 0, 1366, 768), QRect(1366, 0, 1920, 1080)};
        QCOMPARE(kept_on_screen(QRect(QPoint(100, 200), size), laptop),
                 std::optional<QPoint>(QPoint(100, 200)));
        // Half off the right edge: back inside it, at the same height.
        QCOMPARE(kept_on_screen(QRect(QPoint(1000, 200), size), laptop),
                 std::optional<QPoint>(QPoint(676, 200)));
        QCOMPARE(kept_on_screen(QRect(QPoint(1500, 700), size), two),
                 std::optional<QPoint>(QPoint(1500, 700)));
        // Left on the large screen, which is gone: placed anew.
        QCOMPARE(kept_on_screen(QRect(QPoint(1500, 900), size), laptop), std::nullopt);
        QCOMPARE(kept_on_screen(QRect(QPoint(100, 200), size), {}), std::nullopt);
    }
};

QTEST_MAIN(tst_window_place)
#include "tst_window_place.moc"
