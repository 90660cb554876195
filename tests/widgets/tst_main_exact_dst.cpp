// The exact daylight-saving option of the main window over the shipped data:
// its menu item, its settings key and what it changes on the clocks.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "gui/main_window/main_form.h"
#include "support/fakes.h"
#include "support/qt_file_bytes.h"

using namespace horavia;
using horavia::testing::fake_world;

class tst_main_exact_dst : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<fake_world> world;
    std::unique_ptr<app_state> state;
    std::unique_ptr<main_form> form;

    QString path(const char* name) const {
        return dir->path() + QLatin1Char('/') + QString::fromLatin1(name);
    }
    void start() {
        form = std::make_unique<main_form>(*state, world->sv, dir->path() + QLatin1Char('/'));
        form->set_activity_probe([] { return true; });
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    QAction* item() { return form->findChild<QAction*>(QStringLiteral("ExactDstItm")); }
    int city_named(const char* name) const {
        for (int i = 0; i < state->data.city_count; ++i) {
            if (state->data.city_table[i].name == name)
                return i;
        }
        return -1;
    }
    // The There clock when the pointer rests on a city and Here shows 12:00.
    QString there_at_noon(const char* city) {
        const int i = city_named(city);
        const city_rec& c = city_at(state->data, i);
        form->findChild<QPushButton*>(QStringLiteral("HereButton3"))->click(); // 12 pm
        form->map_paint_box_mouse_move(c.x, c.y);
        return form->there_clock().hrs_edit()->text() + QLatin1Char(':') +
               form->there_clock().mins_edit()->text();
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        for (const char* f : {"country.dat", "zones.dat", "city.dat", "zones.tz"})
            QVERIFY(QFile::copy(QStringLiteral(HORAVIA_SHIPPED_DIR "/") + QString::fromLatin1(f), path(f)));
        world = std::make_unique<fake_world>();
        world->locale.hrs24 = true;
        state = std::make_unique<app_state>();
    }
    void cleanup() {
        form.reset();
        dir.reset();
    }

    void a_user_who_never_turns_it_on_keeps_five_keys() {
        start();
        QVERIFY(!item()->isChecked());
        form.reset();
        QVERIFY(!testing::read_bytes(path("Horavia.ini")).contains("Exact DST"));
    }

    void turned_on_it_is_stored_and_turned_off_again_it_stays_in_the_file() {
        start();
        item()->trigger();
        QVERIFY(state->settings.exact_dst);
        form.reset();
        QVERIFY(testing::read_bytes(path("Horavia.ini")).contains("Exact DST=1"));

        *state = app_state{};
        start();
        QVERIFY(item()->isChecked());
        item()->trigger();
        form.reset();
        QVERIFY(testing::read_bytes(path("Horavia.ini")).contains("Exact DST=0"));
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
        world->clock.time = {2026, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day), 12, 0,
                             0};
        start();
        QCOMPARE(city_at(state->data, state->sel.home_city_ind).name, std::string("London"));
        QCOMPARE(there_at_noon("New York"), fixed);
        item()->trigger();
        QCOMPARE(there_at_noon("New York"), exact);
        QVERIFY(world->messages.shown.empty());
    }
};

QTEST_MAIN(tst_main_exact_dst)
#include "tst_main_exact_dst.moc"
