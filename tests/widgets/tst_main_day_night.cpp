// Day and night on the main window's map, over the shipped data and map:
// the option and its settings key, the shading for the instant the clocks
// show, and markers and the lock word on a darkened map.
//
// The clock stands at 01:00 summer time in London (the home city) on
// 21 June 2026: 00:00 UTC, the sun over the Pacific near 180°, night over
// Europe, Africa and the sea under the lock word.

#include <QAction>
#include <QImage>
#include <QtTest>

#include <cstdlib>
#include <memory>

#include "gui/main_window/map_picture.h"
#include "gui/widgets/paint_box.h"
#include "map/day_night.h"
#include "map/map_projection.h"
#include "support/form_driver.h"
#include "support/paint_log.h"
#include "support/qt_file_bytes.h"
#include "timecalc/calendar.h"
#include "timecalc/shown_moment.h"

using namespace horavia;
using horavia::testing::form_driver;
using horavia::testing::paint_log;
using horavia::testing::paints_settled;

namespace {

std::int64_t utc(int year, int month, int day, int hour, int minute) {
    return days_from_civil(year, month, day) * 1440 + hour * 60 + minute;
}

QPoint pixel_at(double lon, double lat) {
    const map_xy xy = map_projection().project({lon, lat});
    return {static_cast<int>(xy.x), static_cast<int>(xy.y)};
}

QRgb night_of(QRgb c, int level = night_levels) {
    const rgb n = night_colour({static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                                static_cast<std::uint8_t>(qBlue(c))},
                               level);
    return qRgb(n.r, n.g, n.b);
}

} // namespace

class tst_main_day_night : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;
    QImage world =
        QImage(QStringLiteral(HORAVIA_SHIPPED_DIR "/world.bmp")).convertToFormat(QImage::Format_RGB32);

    void start() {
        QVERIFY(d->start());
        QTRY_VERIFY(paints_settled(d->form().parts().map_paint_box));
    }
    QAction* item() { return d->form().findChild<QAction*>(QStringLiteral("DayNightItm")); }
    QByteArray settings() const { return testing::read_bytes(d->path("Horavia.ini")); }
    const QImage& surface() { return d->form().parts().map_paint_box->surface(); }
    QRgb shown(QPoint p) { return surface().pixel(p); }
    QRgb picture(QPoint p) const { return world.pixel(p); }
    // What the map holds now against what a full paint of the same state draws:
    // anything drawn straight onto it and not put back shows as a difference.
    void expect_same_as_a_full_paint() {
        const QImage before = surface().copy();
        d->form().parts().map_paint_box->full_paint();
        QCOMPARE(before, surface());
    }

private slots:
    void init() {
        d = std::make_unique<form_driver>(
            QStringLiteral(HORAVIA_SHIPPED_DIR),
            std::initializer_list<const char*>{"country.dat", "zones.dat", "city.dat", "world.bmp"});
        d->world.locale.hrs24 = true;
        d->world.clock.time = {2026, 6, 21, 1, 0, 0};
        d->world.ticks.ms = 100000; // long after any edit: the Here clock follows the time
        QVERIFY(!world.isNull());
    }
    void cleanup() { d.reset(); }

    void off_it_computes_nothing_writes_no_key_and_leaves_the_map_as_it_was() {
        start();
        QVERIFY(!item()->isChecked());
        d->form().clock_timer_timer();
        QVERIFY(!d->form().parts().picture.shown_utc_minutes());
        const QImage off = surface().copy();
        item()->trigger();
        QVERIFY(off != surface());
        item()->trigger();
        QVERIFY(!d->form().parts().picture.shown_utc_minutes());
        QCOMPARE(surface(), off);
        // Away from the markers and the lock word the map is the picture itself.
        QCOMPARE(shown(pixel_at(-20, 0)), picture(pixel_at(-20, 0)));
        d->stop();
        QVERIFY(!settings().contains("Day and Night"));
    }

    void turned_on_it_is_stored_and_shown_at_the_next_start() {
        start();
        item()->trigger();
        d->stop();
        QVERIFY(settings().contains("Day and Night=1"));

        d->state = app_state{};
        start();
        QVERIFY(item()->isChecked());
        QCOMPARE(shown(pixel_at(-20, 0)), night_of(picture(pixel_at(-20, 0))));
        item()->trigger();
        d->stop();
        QVERIFY(settings().contains("Day and Night=0"));
    }

    void night_and_day_lie_either_side_of_the_terminator() {
        start();
        item()->trigger();
        QCOMPARE(*d->form().parts().picture.shown_utc_minutes(), utc(2026, 6, 21, 0, 0));
        // The Atlantic at midnight, the Pacific near noon, the Arctic under the midnight sun.
        const QPoint atlantic = pixel_at(-20, 0), pacific = pixel_at(-140, 0), arctic = pixel_at(0, 75);
        QCOMPARE(shown(atlantic), night_of(picture(atlantic)));
        QVERIFY(shown(atlantic) != picture(atlantic));
        QCOMPARE(shown(pacific), picture(pacific));
        QCOMPARE(shown(arctic), picture(arctic));
    }

    // "What is it like there at noon": the set time, not the running one.
    void a_set_time_moves_the_night() {
        start();
        item()->trigger();
        d->click("HereButton3"); // 12:00 summer time: 11:00 UTC
        QCOMPARE(*d->form().parts().picture.shown_utc_minutes(), utc(2026, 6, 21, 11, 0));
        const QPoint atlantic = pixel_at(-20, 0), pacific = pixel_at(-140, 0);
        QCOMPARE(shown(atlantic), picture(atlantic));
        QCOMPARE(shown(pacific), night_of(picture(pacific)));
    }

    void the_shading_follows_the_clock_once_a_minute_in_front_and_behind() {
        start();
        item()->trigger();
        const int interval_in_front = d->form().parts().ticker.interval();
        QTRY_VERIFY(paints_settled(d->form().parts().map_paint_box));
        paint_log log(d->form().parts().map_paint_box);
        d->world.clock.time = {2026, 6, 21, 1, 0, 40};
        d->world.ticks.ms += 30000;
        d->form().clock_timer_timer();
        QCoreApplication::processEvents();
        QCOMPARE(d->form().parts().ticker.interval(), interval_in_front);
        QVERIFY(log.area() < 437 * 291);
        d->world.clock.time = {2026, 6, 21, 1, 1, 0};
        d->world.ticks.ms += 30000;
        d->form().clock_timer_timer();
        QCoreApplication::processEvents();
        QCOMPARE(*d->form().parts().picture.shown_utc_minutes(), utc(2026, 6, 21, 0, 1));
        QCOMPARE(log.area(), 437 * 291);

        // In the background the timer's one wake-up a minute brings the next repaint.
        d->form().parts().ticker.set_activity_probe([] { return false; });
        d->world.clock.time = {2026, 6, 21, 1, 1, 30};
        d->world.ticks.ms += 30000;
        d->form().clock_timer_timer();
        QCOMPARE(d->form().parts().ticker.interval(), 30000 + 50);
        QCOMPARE(*d->form().parts().picture.shown_utc_minutes(), utc(2026, 6, 21, 0, 1));
        d->world.clock.time = {2026, 6, 21, 1, 2, 0};
        d->world.ticks.ms += 30000;
        d->form().clock_timer_timer();
        QCOMPARE(*d->form().parts().picture.shown_utc_minutes(), utc(2026, 6, 21, 0, 2));
    }

    // A date that the date controls stand for in the next year is shaded for
    // that day: 28 March 2027, the day London's summer time begins that year
    // (in 2026, the year the program runs in, it began on the 29th), at noon
    // is 11:00 UTC, not noon of 28 March 2026.
    void a_date_in_the_next_year_is_shaded_for_that_day() {
        d->world.clock.time = {2026, 12, 30, 1, 0, 0};
        start();
        item()->trigger();
        d->updown("MonthUpDown")->set_position(3);
        d->updown("DayUpDown")->set_position(28);
        d->click("HereButton3");
        const std::int64_t moment = utc(2027, 3, 28, 11, 0);
        QCOMPARE(d->state.clocks.display_year, 2027);
        QCOMPARE(clocks_moment(d->state, 2027, 12 * 60).utc_minutes, moment);
        QCOMPARE(*d->form().parts().picture.shown_utc_minutes(), moment);

        // Along the terminator, where the two instants shade apart, the map is the right one's.
        day_night_shading right(map_size{}, 437, 291), wrong(map_size{}, 437, 291);
        right.set_sun(subsolar_point(moment));
        wrong.set_sun(subsolar_point(utc(2026, 3, 28, 12, 0)));
        const auto near_a_marker = [this](int x, int y) {
            for (int i = 0; i < d->state.data.city_count; ++i) {
                const city_rec& c = d->state.data.city_table[i];
                if (std::abs(c.x - x) < 5 && std::abs(c.y - y) < 5)
                    return true;
            }
            return false;
        };
        int apart = 0;
        for (int y = 20; y < 250; y += 5) {
            for (int x = 0; x < 437; ++x) {
                if (right.level(x, y) == wrong.level(x, y) || near_a_marker(x, y))
                    continue;
                QCOMPARE(shown(QPoint(x, y)), night_of(picture(QPoint(x, y)), right.level(x, y)));
                ++apart;
            }
        }
        QVERIFY(apart > 100);
    }

    void the_pointer_across_night_cities_leaves_no_bright_disc() {
        start();
        item()->trigger();
        day_night_shading shading(map_size{}, 437, 291);
        shading.set_sun(subsolar_point(*d->form().parts().picture.shown_utc_minutes()));
        int night_cities = 0;
        for (int i = 0; i < d->state.data.city_count; ++i) {
            const city_rec& c = d->state.data.city_table[i];
            if (c.x < 0 || c.y < 0 || c.x >= 437 || c.y >= 291 || shading.level(c.x, c.y) != night_levels)
                continue;
            d->form().map_paint_box_mouse_move(c.x, c.y);
            ++night_cities;
        }
        QVERIFY(night_cities > 20);
        expect_same_as_a_full_paint();
    }

    void the_hidden_lock_word_stays_invisible_on_a_night_sea() {
        start();
        item()->trigger();
        const QPoint under_word(240, 270);
        QCOMPARE(shown(under_word), night_of(picture(under_word)));
        d->form().map_paint_box_click(); // locked: the word on its box, as always
        QCOMPARE(shown(under_word), qRgb(0, 255, 255));
        d->form().map_paint_box_click();
        QCOMPARE(shown(under_word), night_of(picture(under_word)));
        expect_same_as_a_full_paint();
    }
};

QTEST_MAIN(tst_main_day_night)
#include "tst_main_day_night.moc"
