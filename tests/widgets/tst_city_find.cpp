// The city dialog's find field over the shipped catalogue: what it lists,
// choosing by keys and by the mouse, what it fills in, a catalogue that is
// missing or damaged, and the whole way from Add City to the There clock.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/app_state.h"
#include "data/data_files.h"
#include "gui/city_dialog/add_city_form.h"
#include "gui/widgets/list_focus.h"
#include "platform/translation.h"
#include "support/fakes.h"
#include "support/form_driver.h"
#include "support/qt_file_bytes.h"

using namespace horavia;
using horavia::testing::form_driver;

namespace {

// Drives the add-city dialog with simulated keys and clicks, then compares its labels, its list
// and the stored city record with values expected from the shipped data. Before each test a fresh
// state gets the countries, the zones and one city at index 0, so a city added by OK lands at
// index 1. The dialog has to be opened before the lookup helpers are used, since they search the
// dialog that open creates. The last test leaves this fixture alone: it runs its own form_driver
// from the menu action through to the saved file.
const QString porto_item = QStringLiteral("Porto, Porto, Portugal");
const QString lisbon_row = QStringLiteral("(UTC+00:00) London, Dublin, Lisbon");

// The wall clock at `to_zone` when `from_zone` shows the given time, from the
// system's zoneinfo through the C library: nothing of Horavia's own.
QString zoneinfo_time(const char* from_zone, const char* to_zone, int year, int month, int day, int hour,
                      int minute) {
    const char* old = std::getenv("TZ");
    // Copied before the first setenv, because the pointer from getenv may no longer hold the old
    // value afterwards. The optional keeps an unset TZ apart from an empty one.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("TZ", from_zone, 1);
    ::tzset();
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so July 2026 is stored as 126 and 6.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // -1 lets mktime work out summer time from the zone's rules; 0 would read noon in London in
    // July as standard time, an hour off.
    local.tm_isdst = -1;
    // The instant no longer depends on a zone: noon in London on 1 July 2026 is 11:00 UTC. TZ may
    // therefore change before localtime_r reads the same instant in to_zone.
    const std::time_t instant = std::mktime(&local);
    ::setenv("TZ", to_zone, 1);
    ::tzset();
    std::tm there{};
    ::localtime_r(&instant, &there);
    // TZ belongs to the whole process, so it is put back for the code that runs later, and unset
    // again if it was unset before.
    if (saved)
        ::setenv("TZ", saved->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    return QString::asprintf("%02d:%02d", there.tm_hour, there.tm_min);
}

} // namespace

class tst_city_find : public QObject {
    Q_OBJECT

    app_state state_;
    city_dialog_state memory_; // what the window keeps between openings
    std::unique_ptr<horavia::testing::fake_world> world_;
    // Declared after the state and the world it is built from, so it is destroyed before them.
    std::unique_ptr<add_city_form> dialog_;

    void load_shipped_tables() {
        state_.app_dir = QStringLiteral(HORAVIA_SHIPPED_DIR "/").toStdString();
        load_countries(state_, world_->messages);
        load_zones(state_, world_->messages);
        state_.data.city_table[0] = {"Home", 32, 0, 210, 90};
        state_.data.city_count = 1;
    }
    add_city_form* open(city_dialog_mode mode = city_dialog_mode::add) {
        dialog_ = std::make_unique<add_city_form>(state_, memory_, world_->sv, mode, map_size{437, 291});
        dialog_->show();
        QApplication::setActiveWindow(dialog_.get());
        if (!QTest::qWaitForWindowActive(dialog_.get()))
            qWarning("dialog not active");
        return dialog_.get();
    }
    template <class W> W* control(const char* name) {
        W* w = dialog_->findChild<W*>(QString::fromLatin1(name));
        if (w == nullptr)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit* find_edit() { return control<QLineEdit>("CityFindEdit"); }
    QListWidget* found() { return control<QListWidget>("CityFindList"); }
    QLabel* notice() { return control<QLabel>("CityFindNoticeLabel"); }
    QString text_of(const char* name) {
        if (auto* l = dialog_->findChild<QLabel*>(QString::fromLatin1(name)))
            return l->text();
        return control<QLineEdit>(name)->text();
    }
    void type_find(const char* text) {
        find_edit()->setFocus();
        QTest::keyClicks(find_edit(), QString::fromLatin1(text));
    }
    QStringList items() {
        QStringList v;
        for (int i = 0; i < found()->count(); ++i)
            v << found()->item(i)->text();
        return v;
    }
    // The controls and items of the dialog that tell assistive tools they have the focus.
    QStringList focused_objects() {
        QStringList names;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
            if (a == nullptr)
                return;
            if (a->state().focused)
                names << a->text(QAccessible::Name);
            for (int i = 0; i < a->childCount(); ++i)
                walk(a->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(dialog_.get()));
        return names;
    }
    const city_rec& city(int i) const { return state_.data.city_table[static_cast<std::size_t>(i)]; }

private slots:
    void init() {
        state_ = app_state{};
        memory_ = city_dialog_state{};
        world_ = std::make_unique<horavia::testing::fake_world>();
        load_shipped_tables();
    }
    void cleanup() {
        dialog_.reset();
        start_translation("", "");
        std::setlocale(LC_MESSAGES, "C");
    }

    // A catalogue of two cities, Munich (no other names) and London, with
    // the German name of Munich beside it unless `names` is empty.
    void use_named_catalogue(const QTemporaryDir& dir, const QByteArray& names) {
        QVERIFY(testing::write_bytes(dir.filePath(QStringLiteral("cities.cat")),
                                     "Horavia cities 2\n1\nBavaria\n1\nEurope/Berlin\n2\n"
                                     "Munich\t0\t79\t38\t0\t1500000\t234\t130\t\n"
                                     "London\t0\t79\t38\t0\t900000\t218\t129\t\n"));
        if (!names.isEmpty())
            QVERIFY(testing::write_bytes(dir.filePath(QStringLiteral("cities.de.names")), names));
        state_.app_dir = (dir.path() + QLatin1Char('/')).toStdString();
    }

    // Opening the dialog and one letter read nothing; two letters list the
    // catalogue's cities, whole names first, largest first.
    void two_letters_list_the_catalogue_s_cities() {
        open();
        QVERIFY(find_edit()->hasFocus());
        QCOMPARE(find_edit()->accessibleName(), QStringLiteral("Find a city by name"));
        QVERIFY(!state_.catalogue.loaded());
        type_find("p. ");
        QVERIFY(!state_.catalogue.loaded());
        QVERIFY(!found()->isVisible());
        QVERIFY(!notice()->isVisible());
        find_edit()->setText(QStringLiteral("p"));
        type_find("orto");
        QVERIFY(state_.catalogue.loaded());
        QVERIFY(found()->isVisible());
        QVERIFY(!notice()->isVisible());
        QCOMPARE(items().first(), porto_item);
        QVERIFY(items().contains(QStringLiteral("Porto Alegre, Rio Grande do Sul, Brazil")));
        QVERIFY(items().size() <= 20);
        QCOMPARE(chosen_row(found()), 0);

        find_edit()->clear();
        type_find("portland");
        QVERIFY(items().contains(QStringLiteral("Portland, Oregon, United States")));
        find_edit()->clear();
        QVERIFY(!found()->isVisible());
    }

    void choosing_by_keys_fills_the_fields_and_enter_then_adds_the_city() {
        open();
        type_find("porto");
        const int row = static_cast<int>(items().indexOf(porto_item));
        QVERIFY(row >= 0);
        QTest::keyClick(find_edit(), Qt::Key_Down);
        QCOMPARE(chosen_row(found()), std::min(1, found()->count() - 1));
        // The edit keeps the focus and its name tells the match in the light.
        QCOMPARE(find_edit()->accessibleName(), QStringLiteral("Find a city by name: ") +
                                                    found()->item(chosen_row(found()))->text() +
                                                    QStringLiteral(", 2 of %1").arg(found()->count()));
        QTest::keyClick(find_edit(), Qt::Key_Up);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(find_edit(), Qt::Key_Down);
        QCOMPARE(focused_objects().size(), 1);
        QTest::keyClick(find_edit(), Qt::Key_Return); // chooses; the dialog stays
        QVERIFY(dialog_->isVisible());
        // The choice shows in the country and zone lists, which do not take the focus for it.
        QCOMPARE(focused_objects(), QStringList{find_edit()->accessibleName()});
        QVERIFY(!found()->isVisible());
        QCOMPARE(text_of("CityEdit"), QStringLiteral("Porto"));
        QCOMPARE(text_of("CountryValLabel"), QStringLiteral("Portugal"));
        QCOMPARE(text_of("ZoneValLabel"), lisbon_row);
        QCOMPARE(text_of("XEdit"), QStringLiteral("208"));
        QCOMPARE(text_of("YEdit"), QStringLiteral("147"));
        // The lists show the rows chosen.
        QCOMPARE(control<QListWidget>("CountryListBox")->selectedItems().value(0)->text(),
                 QStringLiteral("Portugal"));
        QCOMPARE(control<QListWidget>("ZoneListBox")->selectedItems().value(0)->text(), lisbon_row);

        QTest::keyClick(find_edit(), Qt::Key_Return); // now OK
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(state_.data.city_count, 2);
        QCOMPARE(city(1).name, std::string("Porto"));
        QCOMPARE(city(1).country_ind, 170);
        QCOMPARE(city(1).zone_ind, 32);
        QCOMPARE(city(1).tz_name, std::string("Europe/Lisbon"));
        QCOMPARE(city(1).x, 208);
        QCOMPARE(city(1).y, 147);
    }

    // A click chooses; what the catalogue filled in the user may still change.
    void a_click_chooses_and_the_fields_stay_the_user_s() {
        open();
        type_find("portl");
        const int row = static_cast<int>(items().indexOf(QStringLiteral("Portland, Oregon, United States")));
        QVERIFY(row >= 0);
        QListWidget* list = found();
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(text_of("CityEdit"), QStringLiteral("Portland"));
        QCOMPARE(text_of("CountryValLabel"), QStringLiteral("United States"));
        // Changing the name after the choice must not lose the zone name that came with it, as the
        // last check shows.
        control<QLineEdit>("CityEdit")->setText(QStringLiteral("Portland, OR"));
        QTest::mouseClick(control<QPushButton>("OKBitBtn"), Qt::LeftButton);
        QCOMPARE(state_.data.city_count, 2);
        QCOMPARE(city(1).name, std::string("Portland, OR"));
        QCOMPARE(city(1).tz_name, std::string("America/Los_Angeles"));
    }

    // Escape closes the drop-down first; the next one cancels, and nothing is stored.
    void escape_closes_the_list_then_cancels_storing_nothing() {
        open();
        type_find("porto");
        QTest::keyClick(find_edit(), Qt::Key_Escape);
        QVERIFY(!found()->isVisible());
        QVERIFY(dialog_->isVisible());
        QTest::keyClick(find_edit(), Qt::Key_Down); // the arrows open it again
        QVERIFY(found()->isVisible());
        // Return chooses the city and closes the list, so the Escape after it finds no list open
        // and cancels the dialog. The chosen city must not reach the table.
        QTest::keyClick(find_edit(), Qt::Key_Return);
        QTest::keyClick(find_edit(), Qt::Key_Escape);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QCOMPARE(state_.data.city_count, 1);
        QCOMPARE(city(1).name, std::string());
        QCOMPARE(city(1).tz_name, std::string());
    }

    // Porto chosen twice: the second OK asks first; No goes back to the
    // dialog with nothing added, Yes adds it again.
    void the_same_city_twice_is_asked_about() {
        for (int i = 0; i < 2; ++i) {
            open();
            type_find("porto");
            QTest::keyClick(find_edit(), Qt::Key_Return); // chooses Porto
            if (i == 1)
                world_->messages.answers = {dialog_answer::no, dialog_answer::yes};
            QTest::keyClick(find_edit(), Qt::Key_Return); // OK
        }
        QCOMPARE(world_->messages.shown.size(), std::size_t{1});
        QCOMPARE(world_->messages.shown[0].what, std::string("warning"));
        QCOMPARE(world_->messages.shown[0].text, "Porto is already in the list with the zone " +
                                                     lisbon_row.toStdString() + ". Add it again?");
        QVERIFY(dialog_->isVisible());
        QCOMPARE(state_.data.city_count, 2);
        QTest::mouseClick(control<QPushButton>("OKBitBtn"), Qt::LeftButton);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(state_.data.city_count, 3);
        QCOMPARE(city(2).name, std::string("Porto"));
    }

    void a_name_no_city_has_says_so() {
        open();
        type_find("qzxq");
        QVERIFY(!found()->isVisible());
        QVERIFY(notice()->isVisible());
        QCOMPARE(notice()->text(), QStringLiteral("No city of the catalogue has that name."));
        // Enter meant the search: it closes the notice and adds nothing; the next one is OK.
        QTest::keyClick(find_edit(), Qt::Key_Return);
        QVERIFY(dialog_->isVisible());
        QVERIFY(!notice()->isVisible());
        QCOMPARE(state_.data.city_count, 1);
        // With the notice gone Enter is OK again, and it adds a city although only the find field
        // was typed in.
        QTest::keyClick(find_edit(), Qt::Key_Return);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(state_.data.city_count, 2);
    }

    // No box, no loop: one notice line, tried once per opening, and the
    // dialog adds a city by hand as before.
    void a_missing_or_damaged_catalogue_leaves_a_notice_and_the_dialog_working_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("notice_text");
        QTest::newRow("missing") << QByteArray()
                                 << QStringLiteral(
                                        "The city catalogue \"cities.cat\" cannot be read: File not found.");
        QTest::newRow("damaged") << QByteArray("Horavia cities 1\n0\n0\n2\nCut\tshort\n")
                                 << QStringLiteral("The city catalogue \"cities.cat\" is damaged at line 5.");
        QTest::newRow("not a catalogue")
            << QByteArray("\x89PNG\r\n\x1a\n")
            << QStringLiteral("The city catalogue \"cities.cat\" is damaged at byte 0.");
    }
    void a_missing_or_damaged_catalogue_leaves_a_notice_and_the_dialog_working() {
        QFETCH(QByteArray, content);
        QFETCH(QString, notice_text);
        QTemporaryDir dir;
        if (!content.isEmpty())
            QVERIFY(testing::write_bytes(dir.filePath(QStringLiteral("cities.cat")), content));
        state_.app_dir = (dir.path() + QLatin1Char('/')).toStdString();
        open();
        type_find("porto");
        QVERIFY(notice()->isVisible());
        QVERIFY(!found()->isVisible());
        QCOMPARE(notice()->text(), notice_text);
        type_find("x");
        QCOMPARE(notice()->text(), notice_text);
        QVERIFY(world_->messages.shown.empty());

        control<QListWidget>("ZoneListBox")->setCurrentRow(32);
        control<QLineEdit>("CityEdit")->setText(QStringLiteral("Porto"));
        QTest::mouseClick(control<QPushButton>("OKBitBtn"), Qt::LeftButton);
        QCOMPARE(state_.data.city_count, 2);
        QCOMPARE(city(1).zone_ind, 32);
        QCOMPARE(city(1).tz_name, std::string());
    }

    // Under German the list shows a city's German name beside its own and
    // its country's, finds it by either name, and fills in the German one;
    // the names go with the catalogue when the dialog closes.
    void the_users_language_names_the_city_beside_its_own_name() {
        QTemporaryDir dir;
        use_named_catalogue(dir, "Horavia city names 1\nde\n2\n1\n0\tM\xC3\xBCnchen\n");
        // The C library picks the catalogues by the messages locale, as at a German start.
        QVERIFY(std::setlocale(LC_MESSAGES, "de_DE.UTF-8") != nullptr);
        start_translation("de", HORAVIA_APP_DIR "/locale");
        open();
        find_edit()->setText(QStringLiteral("münchen"));
        QVERIFY(state_.city_names.loaded());
        QCOMPARE(items(), QStringList{QStringLiteral("Munich (München), Bavaria, Deutschland")});
        find_edit()->clear();
        type_find("munich");
        QCOMPARE(items(), QStringList{QStringLiteral("Munich (München), Bavaria, Deutschland")});
        QTest::keyClick(find_edit(), Qt::Key_Return);
        QCOMPARE(text_of("CityEdit"), QStringLiteral("München"));
        dialog_.reset();
        QVERIFY(!state_.catalogue.loaded());
        QVERIFY(!state_.city_names.loaded());
    }

    // Under Japanese a city whose name "city.dat" cannot hold is stored by
    // its Latin name and shown by the Japanese one, also after a restart.
    void a_city_added_under_japanese_keeps_its_japanese_name() {
        form_driver d(QStringLiteral(HORAVIA_SHIPPED_DIR),
                      {"country.dat", "zones.dat", "city.dat", "zones.tz", "cities.cat", "cities.ja.names"});
        QVERIFY(std::setlocale(LC_MESSAGES, "ja_JP.UTF-8") != nullptr);
        start_translation("ja", HORAVIA_APP_DIR "/locale");
        QVERIFY(d.start());
        QString name;
        QTimer::singleShot(0, this, [&name] {
            auto* dlg = qobject_cast<add_city_form*>(QApplication::activeModalWidget());
            if (dlg == nullptr)
                return;
            auto* find = dlg->findChild<QLineEdit*>(QStringLiteral("CityFindEdit"));
            QTest::keyClicks(find, QStringLiteral("sapporo"));
            QTest::keyClick(find, Qt::Key_Enter);
            name = dlg->findChild<QLineEdit*>(QStringLiteral("CityEdit"))->text();
            QTest::keyClick(find, Qt::Key_Enter);
        });
        d.find<QAction>("AddCityItm")->trigger();
        QCOMPARE(name, QStringLiteral("札幌市"));
        const std::int32_t added = d.state.data.city_count - 1;
        const city_rec city = city_at(d.state.data, added);
        QCOMPARE(city.name, std::string("Sapporo"));
        d.stop();
        QVERIFY(testing::read_bytes(d.path("city.dat")).contains("Sapporo\r\n"));

        d.state = app_state{};
        QVERIFY(d.start());
        d.form().map_paint_box_mouse_move(city.x, city.y);
        QCOMPARE(d.state.sel.curr_city_ind, added);
        QVERIFY(d.find<QLabel>("LocationValLabel")->text().startsWith(QStringLiteral("札幌市, ")));
        d.stop();
    }

    // English reads no names at all, and names that cannot be read leave
    // the catalogue's own names to find.
    void without_names_only_the_catalogues_own_are_found_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("names");
        QTest::newRow("English") << QByteArray()
                                 << QByteArray("Horavia city names 1\nde\n2\n1\n0\tMuenchen\n");
        QTest::newRow("damaged") << QByteArray("de")
                                 << QByteArray("Horavia city names 1\nde\n2\n1\n0 Muenchen\n");
        QTest::newRow("another catalogue's")
            << QByteArray("de") << QByteArray("Horavia city names 1\nde\n3\n1\n0\tMuenchen\n");
        QTest::newRow("missing") << QByteArray("de") << QByteArray();
    }
    void without_names_only_the_catalogues_own_are_found() {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, names);
        QTemporaryDir dir;
        use_named_catalogue(dir, names);
        start_translation(language.toStdString(), dir.path().toStdString());
        open();
        type_find("muenchen");
        QVERIFY(notice()->isVisible());
        QVERIFY(!state_.city_names.loaded());
        find_edit()->clear();
        type_find("munich");
        QCOMPARE(items(), QStringList{QStringLiteral("Munich, Bavaria, Germany")});
        QVERIFY(world_->messages.shown.empty());
    }

    // Add City, find Porto, OK: the map shows Porto where it is, the There
    // clock tells Lisbon's time by the system's zoneinfo, the files keep it,
    // and the table still ends at 100.
    void from_add_city_to_the_there_clock() {
        form_driver d(QStringLiteral(HORAVIA_SHIPPED_DIR),
                      {"country.dat", "zones.dat", "city.dat", "zones.tz", "cities.cat"});
        d.world.clock.time = {2026, 7, 1, 12, 0, 0};
        d.world.locale.hrs24 = true;
        QVERIFY(d.start());
        QVERIFY(!d.state.catalogue.loaded()); // nothing of it at start
        const int before = d.state.data.city_count;
        QCOMPARE(city_at(d.state.data, d.state.sel.home_city_ind).name, std::string("London"));

        QString country, zone, x, y;
        bool listed = false;
        QTimer::singleShot(0, this, [&] {
            auto* dlg = qobject_cast<add_city_form*>(QApplication::activeModalWidget());
            if (dlg == nullptr)
                return;
            auto* find = dlg->findChild<QLineEdit*>(QStringLiteral("CityFindEdit"));
            QTest::keyClicks(find, QStringLiteral("porto"));
            auto* list = dlg->findChild<QListWidget*>(QStringLiteral("CityFindList"));
            listed = !list->findItems(porto_item, Qt::MatchExactly).isEmpty();
            const int row = list->row(list->findItems(porto_item, Qt::MatchExactly).value(0));
            for (int i = 0; i < row; ++i)
                QTest::keyClick(find, Qt::Key_Down);
            QTest::keyClick(find, Qt::Key_Enter);
            country = dlg->findChild<QLabel*>(QStringLiteral("CountryValLabel"))->text();
            zone = dlg->findChild<QLabel*>(QStringLiteral("ZoneValLabel"))->text();
            x = dlg->findChild<QLineEdit*>(QStringLiteral("XEdit"))->text();
            y = dlg->findChild<QLineEdit*>(QStringLiteral("YEdit"))->text();
            QTest::keyClick(find, Qt::Key_Enter);
        });
        d.find<QAction>("AddCityItm")->trigger();
        QVERIFY(listed);
        QCOMPARE(country, QStringLiteral("Portugal"));
        QCOMPARE(zone, lisbon_row);
        QCOMPARE(x, QStringLiteral("208"));
        QCOMPARE(y, QStringLiteral("147"));
        QCOMPARE(d.state.data.city_count, before + 1);
        const city_rec& porto = city_at(d.state.data, before);
        QCOMPARE(porto.tz_name, std::string("Europe/Lisbon"));

        QVERIFY(d.state.settings.exact_dst);         // a first start's rule
        d.find<QPushButton>("HereButton3")->click(); // 12 pm at home, London
        d.form().map_paint_box_mouse_move(208, 147);
        QCOMPARE(d.state.sel.curr_city_ind, before);
        QVERIFY(d.find<QLabel>("LocationValLabel")->text().startsWith(QStringLiteral("Porto, ")));
        QCOMPARE(d.text("ThereHrsEdit") + QLatin1Char(':') + d.text("ThereMinsEdit"),
                 zoneinfo_time("Europe/London", "Europe/Lisbon", 2026, 7, 1, 12, 0));

        // The 101st add still says no.
        while (d.state.data.city_count < 100)
            d.state.data.city_table[static_cast<std::size_t>(d.state.data.city_count++)] = {"Filler", 0, 0, 1,
                                                                                            1};
        d.world.messages.shown.clear();
        bool dialog_seen = false;
        QTimer::singleShot(50, this, [&dialog_seen] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog_seen = true;
                dlg->reject();
            }
        });
        d.find<QAction>("AddCityItm")->trigger();
        QVERIFY(!dialog_seen);
        QCOMPARE(d.world.messages.shown.size(), std::size_t(1));
        QCOMPARE(d.world.messages.shown[0].text, std::string("Maximum number of cities reached!"));
        QCOMPARE(d.state.data.city_count, 100);

        d.stop();
        const QByteArray zones = testing::read_bytes(d.path("city.tz"));
        const QList<QByteArray> lines = zones.split('\n');
        QCOMPARE(lines.size(), 101);                                       // 100 lines and the end
        QCOMPARE(lines[before], QByteArray("Europe/Lisbon\t32\tPorto\r")); // the zone, its row and its city
        QCOMPARE(lines[0], QByteArray("\r"));
    }
};

QTEST_MAIN(tst_city_find)
#include "tst_city_find.moc"
