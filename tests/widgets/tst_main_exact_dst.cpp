// The exact daylight-saving option of the main window over the shipped data:
// its menu item, its settings key and what it changes on the clocks.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cstddef>
#include <memory>

#include "support/form_driver.h"
#include "support/qt_file_bytes.h"

using namespace horavia;
using horavia::testing::form_driver;

class tst_main_exact_dst : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;

    void start() { QVERIFY(d->start()); }
    QAction* item() { return d->form().findChild<QAction*>(QStringLiteral("ExactDstItm")); }
    QByteArray settings() const { return testing::read_bytes(d->path("Horavia.ini")); }
    int city_named(const char* name) const {
        for (int i = 0; i < d->state.data.city_count; ++i) {
            if (d->state.data.city_table[i].name == name)
                return i;
        }
        return -1;
    }
    // The There clock when the pointer rests on a city and Here shows 12:00.
    QString there_at_noon(const char* city) {
        const city_rec& c = city_at(d->state.data, city_named(city));
        d->find<QPushButton>("HereButton3")->click(); // 12 pm
        d->form().map_paint_box_mouse_move(c.x, c.y);
        return d->text("ThereHrsEdit") + QLatin1Char(':') + d->text("ThereMinsEdit");
    }

private slots:
    void init() {
        d = std::make_unique<form_driver>(
            QStringLiteral(HORAVIA_SHIPPED_DIR),
            std::initializer_list<const char*>{"country.dat", "zones.dat", "city.dat", "zones.tz"});
        d->world.locale.hrs24 = true;
        // A user's settings file that names no rule: the fixed one, until the option is turned on.
        QVERIFY(testing::write_bytes(d->path("Horavia.ini"), "[Params]\r\nHints=1\r\n"));
    }
    void cleanup() { d.reset(); }

    // Without a settings file the exact rule is on, and its key is written.
    void a_first_start_takes_the_exact_rule() {
        QVERIFY(QFile::remove(d->path("Horavia.ini")));
        start();
        QVERIFY(item()->isChecked());
        QVERIFY(d->world.messages.shown.empty());
        d->stop();
        QVERIFY(settings().contains("Exact DST=1"));
    }

    // Without "zones.tz" there is nothing to be exact with: the fixed rule, without a word.
    void a_first_start_without_zone_names_keeps_the_fixed_rule() {
        QVERIFY(QFile::remove(d->path("Horavia.ini")));
        QVERIFY(QFile::remove(d->path("zones.tz")));
        start();
        QVERIFY(!item()->isChecked());
        QVERIFY(d->world.messages.shown.empty());
        d->stop();
        QVERIFY(!settings().contains("Exact DST"));
    }

    void a_user_who_never_turns_it_on_keeps_five_keys() {
        start();
        QVERIFY(!item()->isChecked());
        d->stop();
        QVERIFY(!settings().contains("Exact DST"));
    }

    void turned_on_it_is_stored_and_turned_off_again_it_stays_in_the_file() {
        start();
        item()->trigger();
        QVERIFY(d->state.settings.exact_dst);
        d->stop();
        QVERIFY(settings().contains("Exact DST=1"));

        d->state = app_state{};
        start();
        QVERIFY(item()->isChecked());
        item()->trigger();
        d->stop();
        QVERIFY(settings().contains("Exact DST=0"));
    }

    void new_york_differs_from_the_fixed_rule_only_between_the_changes_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("exact");
        // America changes on the second Sunday of March, Europe on the last.
        QTest::newRow("20 March") << 3 << 20 << QStringLiteral("07:00") << QStringLiteral("08:00");
        QTest::newRow("1 July") << 7 << 1 << QStringLiteral("07:00") << QStringLiteral("07:00");
    }
    void new_york_differs_from_the_fixed_rule_only_between_the_changes() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, fixed);
        QFETCH(QString, exact);
        d->world.clock.time = {2026, month, day, 12, 0, 0};
        start();
        QCOMPARE(city_at(d->state.data, d->state.sel.home_city_ind).name, std::string("London"));
        QCOMPARE(there_at_noon("New York"), fixed);
        item()->trigger();
        QCOMPARE(there_at_noon("New York"), exact);
        QVERIFY(d->world.messages.shown.empty());
    }

    // On 24 December the date controls' 10 March is next year's: a Wednesday,
    // and the year whose changes both rules use. New York goes forward on
    // 8 March 2026 but on 14 March 2027; the fixed window starts on
    // 29 March 2026 but on 28 March 2027.
    void a_date_already_past_this_year_is_next_years() {
        d->world.clock.time = {2026, 12, 24, 12, 0, 0};
        start();
        d->rest_on("DayEdit");
        d->type(QStringLiteral("10"));
        d->rest_on("MonthEdit");
        d->type(QStringLiteral("Mar"));
        d->move_over("DayLabel");
        QCOMPARE(d->state.clocks.display_year, 2027);
        QVERIFY(d->edit("DayEdit")->toolTip().startsWith(QStringLiteral("Wed 10 Mar 2027. ")));
        QCOMPARE(there_at_noon("New York"), QStringLiteral("07:00"));
        QCOMPARE(d->caption("HereDOWLabel"), QStringLiteral("Today  (Wednesday)"));
        item()->trigger();
        QCOMPARE(there_at_noon("New York"), QStringLiteral("07:00")); // 2026's change would give 08:00
        item()->trigger();

        d->rest_on("DayEdit");
        d->type(QStringLiteral("28"));
        d->move_over("DayLabel");
        QCOMPARE(there_at_noon("Tokyo"), QStringLiteral("20:00")); // London in summer time from 28 March 2027
        QVERIFY(d->edit("MonthEdit")->toolTip().startsWith(QStringLiteral("Sun 28 Mar 2027. ")));

        // Today itself is this year's.
        d->rest_on("DayEdit");
        d->type(QStringLiteral("24"));
        d->rest_on("MonthEdit");
        d->type(QStringLiteral("Dec"));
        d->move_over("DayLabel");
        QCOMPARE(d->state.clocks.display_year, 2026);
        QCOMPARE(d->caption("HereDOWLabel"), QStringLiteral("Today  (Thursday)"));
    }

    // "zones.tz" names a zone the database does not know: that zone keeps the
    // fixed rule, the others still follow the database, and the user is told
    // once which zone and which name.
    void an_unknown_zone_name_is_reported_once_and_the_other_zones_stay_exact() {
        QByteArray names = testing::read_bytes(d->path("zones.tz"));
        QVERIFY(names.contains("Europe/London\r\n"));
        names.replace("Europe/London\r\n", "Europe/Atlantis\r\n");
        QVERIFY(testing::write_bytes(d->path("zones.tz"), names));
        d->world.clock.time = {2026, 3, 20, 12, 0, 0};
        start();
        QVERIFY(d->world.messages.shown.empty()); // the database is read only once it is wanted
        item()->trigger();
        QCOMPARE(d->world.messages.shown.size(), std::size_t{1});
        QCOMPARE(d->world.messages.shown.front().text, std::string(unknown_london));
        QCOMPARE(there_at_noon("New York"), QStringLiteral("08:00"));
        item()->trigger();
        item()->trigger();
        QCOMPARE(d->world.messages.shown.size(), std::size_t{1});
    }

    void an_unknown_zone_name_is_reported_at_start_when_the_option_is_stored_on() {
        QByteArray names = testing::read_bytes(d->path("zones.tz"));
        names.replace("Europe/London\r\n", "Europe/Atlantis\r\n");
        QVERIFY(testing::write_bytes(d->path("zones.tz"), names));
        QVERIFY(testing::write_bytes(d->path("Horavia.ini"), "[Params]\r\nExact DST=1\r\n"));
        start();
        QVERIFY(item()->isChecked());
        QCOMPARE(d->world.messages.shown.size(), std::size_t{1});
        QCOMPARE(d->world.messages.shown.front().text, std::string(unknown_london));
    }

    // The option saved on, and the zoneinfo folder ($TZDIR) holds a New York
    // file cut short, a FIFO for Tokyo and a link to /dev/zero for Sydney.
    void a_damaged_zone_file_with_the_option_saved_still_opens_the_window() {
        QTemporaryDir zoneinfo;
        QVERIFY(zoneinfo.isValid());
        const QString root = zoneinfo.path();
        QVERIFY(QDir(root).mkpath(QStringLiteral("America")) && QDir(root).mkpath(QStringLiteral("Europe")) &&
                QDir(root).mkpath(QStringLiteral("Asia")) && QDir(root).mkpath(QStringLiteral("Australia")));
        QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/Europe/London"),
                            root + QStringLiteral("/Europe/London")));
        QByteArray new_york = testing::read_bytes(QStringLiteral("/usr/share/zoneinfo/America/New_York"));
        new_york.truncate(new_york.size() / 2);
        QFile cut(root + QStringLiteral("/America/New_York"));
        QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(new_york) == new_york.size());
        cut.close();
        QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/Asia/Tokyo")).constData(), 0644), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), root + QStringLiteral("/Australia/Sydney")));
        QFile ini(d->path("Horavia.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write("[Params]\r\nExact DST=1\r\n") > 0);
        ini.close();
        qputenv("TZDIR", QFile::encodeName(root));
        d->world.clock.time = {2026, 3, 20, 12, 0, 0};

        const bool started = d->start();
        qunsetenv("TZDIR");
        QVERIFY(started);
        QVERIFY(item()->isChecked());
        QCOMPARE(d->world.messages.shown.size(), std::size_t{1});
        const std::string& notice = d->world.messages.shown.front().text;
        QVERIFY(notice.find("\"America/New_York\" (the zone file is cut short)") != std::string::npos);
        QVERIFY(notice.find("\"Asia/Tokyo\" (not a regular file)") != std::string::npos);
        QVERIFY(notice.find("\"Australia/Sydney\" (not a regular file)") != std::string::npos);
        // New York keeps the fixed rule (its window opens on 29 March); Tokyo too.
        QCOMPARE(there_at_noon("New York"), QStringLiteral("07:00"));
        QCOMPARE(there_at_noon("Tokyo"), QStringLiteral("21:00"));
        QVERIFY(d->errors().empty());
    }

private:
    static constexpr const char* unknown_london =
        "The time-zone database does not know \"Europe/Atlantis\", the name \"zones.tz\" gives for the zone "
        "\"(UTC+00:00) London, Dublin, Lisbon\"; that zone keeps the fixed daylight-saving rule.";
};

QTEST_MAIN(tst_main_exact_dst)
#include "tst_main_exact_dst.moc"
