// The first start on a computer set to New York, as a new user meets it: no
// settings file, the shipped cities and zones. The clock is the system's own
// reading of a fixed instant under TZ=America/New_York, so the test never
// depends on today's date, and Tokyo's answer is checked against what the
// system's zoneinfo says Tokyo's clock reads at that instant.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/system_zone.h"
#include "support/form_driver.h"
#include "support/qt_file_bytes.h"

using namespace horavia;
using horavia::testing::form_driver;

namespace {

// What the C library's clock reads at `instant` under the zone `tz`.
local_time system_reading(const char* tz, std::time_t instant) {
    ::setenv("TZ", tz, 1);
    ::tzset();
    std::tm tm{};
    ::localtime_r(&instant, &tm);
    local_time t{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
    t.utc_offset = static_cast<std::int32_t>(tm.tm_gmtoff);
    return t;
}

QString two_digits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

class tst_main_first_start : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;
    std::string saved_tz_;
    bool had_tz_ = false;

    int city_named(const char* name) const {
        for (int i = 0; i < d->state.data.city_count; ++i) {
            if (d->state.data.city_table[i].name == name)
                return i;
        }
        return -1;
    }

private slots:
    void init() {
        had_tz_ = std::getenv("TZ") != nullptr;
        saved_tz_ = had_tz_ ? std::getenv("TZ") : "";
        d = std::make_unique<form_driver>(
            QStringLiteral(HORAVIA_SHIPPED_DIR),
            std::initializer_list<const char*>{"country.dat", "zones.dat", "city.dat", "zones.tz"});
        d->world.locale.hrs24 = true;
    }
    void cleanup() {
        d.reset();
        if (had_tz_)
            ::setenv("TZ", saved_tz_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    void new_york_is_home_and_tokyo_reads_its_own_clock_data() {
        QTest::addColumn<qlonglong>("instant");
        QTest::newRow("winter, 15 Jan 2027 14:20 UTC") << qlonglong(1800022800);
        QTest::newRow("summer, 15 Jul 2027 03:45 UTC") << qlonglong(1815623100);
    }
    void new_york_is_home_and_tokyo_reads_its_own_clock() {
        QFETCH(qlonglong, instant);
        const std::time_t at = static_cast<std::time_t>(instant);
        const local_time tokyo = system_reading("Asia/Tokyo", at);
        d->world.clock.time = system_reading("America/New_York", at);
        d->world.clock.zone = system_zone_name(process_zone_places());
        QCOMPARE(d->world.clock.zone, std::string("America/New_York"));
        QVERIFY(!QFile::exists(d->path("Horavia.ini")));
        QVERIFY(d->start());

        const city_rec& home = city_at(d->state.data, d->state.sel.home_city_ind);
        QCOMPARE(home.name, std::string("New York"));
        QCOMPARE(d->state.sel.curr_city_ind, d->state.sel.home_city_ind);
        QVERIFY(d->caption("LocationValLabel").startsWith(QStringLiteral("New York")));
        QCOMPARE(d->text("HereHrsEdit"), two_digits(d->world.clock.time.hour));
        QCOMPARE(d->text("HereMinsEdit"), two_digits(d->world.clock.time.minute));

        const city_rec& t = city_at(d->state.data, city_named("Tokyo"));
        d->form().map_paint_box_mouse_move(t.x, t.y);
        QVERIFY(d->caption("LocationValLabel").startsWith(QStringLiteral("Tokyo")));
        QCOMPARE(d->text("ThereHrsEdit"), two_digits(tokyo.hour));
        QCOMPARE(d->text("ThereMinsEdit"), two_digits(tokyo.minute));

        d->stop();
        QVERIFY(testing::read_bytes(d->path("Horavia.ini"))
                    .contains(QByteArray("Home City Index=") + QByteArray::number(city_named("New York"))));
    }

    // Berlin is not in the shipped list: a first start under Europe/Berlin in
    // summer adds it from the catalogue with its own zone, shows the system's
    // time under it with the exact rule on, and a second start keeps it all.
    void berlin_is_added_as_home_and_kept() {
        d = std::make_unique<form_driver>(QStringLiteral(HORAVIA_SHIPPED_DIR),
                                          std::initializer_list<const char*>{"country.dat", "zones.dat",
                                                                             "city.dat", "zones.tz",
                                                                             "cities.cat"});
        d->world.locale.hrs24 = true;
        QCOMPARE(city_named("Berlin"), -1);
        const std::int32_t listed = d->state.data.city_count;
        d->world.clock.time = system_reading("Europe/Berlin", 1815623100); // 05:45 CEST
        d->world.clock.zone = system_zone_name(process_zone_places());
        QCOMPARE(d->world.clock.zone, std::string("Europe/Berlin"));
        QVERIFY(d->start());
        const std::int32_t berlin = city_named("Berlin");
        QVERIFY(berlin >= listed);
        QCOMPARE(d->state.sel.home_city_ind, berlin);
        QCOMPARE(city_at(d->state.data, berlin).tz_name, std::string("Europe/Berlin"));
        QVERIFY(d->state.settings.exact_dst);
        QVERIFY(d->caption("LocationValLabel").startsWith(QStringLiteral("Berlin")));
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("05"));
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("45"));
        QVERIFY(d->find<QLabel>("HereDaySavLabel")->isVisible());
        d->stop();
        const QByteArray ini = testing::read_bytes(d->path("Horavia.ini"));
        QVERIFY(ini.contains(QByteArray("Home City Index=") + QByteArray::number(berlin)));
        QVERIFY(ini.contains("Exact DST=1"));

        d->state = app_state{};
        d->world.clock.time = system_reading("Europe/Berlin", 1800022800); // 15:20 CET in January
        QVERIFY(d->start());
        QCOMPARE(d->state.sel.home_city_ind, berlin);
        QCOMPARE(d->state.data.city_count, berlin + 1);
        QCOMPARE(city_at(d->state.data, berlin).tz_name, std::string("Europe/Berlin"));
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("15"));
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("20"));
        QVERIFY(!d->find<QLabel>("HereDaySavLabel")->isVisible());
    }

    // A settings file without a home city is a user's: the list stays as it
    // is, and a listed city of the zone's rules is home; the rule stays the file's.
    void a_settings_file_without_a_home_city_adds_none() {
        d = std::make_unique<form_driver>(QStringLiteral(HORAVIA_SHIPPED_DIR),
                                          std::initializer_list<const char*>{"country.dat", "zones.dat",
                                                                             "city.dat", "zones.tz",
                                                                             "cities.cat"});
        QVERIFY(testing::write_bytes(d->path("Horavia.ini"), QByteArray("[Params]\r\nHints=1\r\n")));
        d->world.clock.time = system_reading("Europe/Berlin", 1815623100);
        d->world.clock.zone = "Europe/Berlin";
        QVERIFY(d->start());
        QCOMPARE(city_named("Berlin"), -1);
        QCOMPARE(city_at(d->state.data, d->state.sel.home_city_ind).name, std::string("Paris"));
        QVERIFY(!d->state.settings.exact_dst);
    }

    // A stored home city stays, whatever the system's zone.
    void a_stored_home_city_is_kept() {
        QVERIFY(testing::write_bytes(
            d->path("Horavia.ini"), QByteArray("[Params]\r\nHome City Index=0\r\nCurrent City Index=3\r\n")));
        d->world.clock.time = system_reading("America/New_York", 1800022800);
        d->world.clock.zone = "America/New_York";
        QVERIFY(d->start());
        QCOMPARE(d->state.sel.home_city_ind, 0);
        QCOMPARE(d->state.sel.curr_city_ind, 3);
    }

    // Home Base moved to London on a computer in New York: the Here clock
    // tells London's time, not the computer's.
    void a_home_city_elsewhere_shows_its_own_time_on_now() {
        QVERIFY(testing::write_bytes(
            d->path("Horavia.ini"), QByteArray("[Params]\r\nHome City Index=0\r\nCurrent City Index=0\r\n")));
        d->world.clock.time = system_reading("America/New_York", 1800022800); // 09:20 EST
        d->world.clock.zone = "America/New_York";
        QVERIFY(d->start());
        QCOMPARE(city_at(d->state.data, d->state.sel.home_city_ind).name, std::string("London"));
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("14"));
        QCOMPARE(d->text("HereMinsEdit"), QStringLiteral("20"));
        d->form().clock_timer_timer();
        QCOMPARE(d->form().parts().ticker.title(), QStringLiteral("1420 hrs"));
    }
};

QTEST_MAIN(tst_main_first_start)
#include "tst_main_first_start.moc"
