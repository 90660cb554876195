// The city dialog: what it shows for adding and for editing, what OK stores,
// the errors that store nothing, the full table, and the keys.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/app_state.h"
#include "gui/city_dialog/add_city_form.h"
#include "support/fakes.h"

using horavia::add_city_form;
using horavia::app_state;
using horavia::city_dialog_mode;
using horavia::city_dialog_state;
using horavia::city_markers;
using horavia::city_rec;
using horavia::map_size;

// Drives the city dialog as a user would and checks what it leaves in the application's tables.
// init gives each test, and each data row, fresh tables with six countries, ten zones and three
// cities; open builds and shows the dialog on them, the helpers type into it and read its controls
// by object name, and a key or a button closes it. The checks then compare the city table, the
// remembered choices, the messages caught by the fake world and the log of marker calls. Those
// four are shared members, so the order open, act, check matters.
class tst_city_dialog : public QObject {
    Q_OBJECT

private:
    app_state state_;
    city_dialog_state memory_; // what the window keeps between openings
    std::unique_ptr<horavia::testing::fake_world> world_;
    // Filled by the two callbacks that open hands to the dialog, in the order of the calls, so a
    // test can check the sequence and not just the number.
    std::vector<std::pair<char, std::int32_t>> marker_calls_; // 'w'ipe or 'd'raw, city index
    // Declared last and so destroyed first, ahead of the state and the world it was built on.
    std::unique_ptr<add_city_form> dialog_;

    void add_city(const city_rec& c) {
        // Writes at the old count and then raises it: with 3 cities the new one lands at index 3.
        // The tests therefore find the first city added by the dialog at city(3).
        state_.data.city_table[static_cast<std::size_t>(state_.data.city_count++)] = c;
    }
    // Does not check the index against city_count, which lets a test look at the slot after the
    // last city and see that it is still blank.
    const city_rec& city(std::int32_t i) const { return state_.data.city_table[static_cast<std::size_t>(i)]; }

    add_city_form* open(city_dialog_mode mode) {
        city_markers markers{[this](std::int32_t i) {
                                 marker_calls_.push_back({'w', i});
                             },
                             [this](std::int32_t i) {
                                 marker_calls_.push_back({'d', i});
                             }};
        // When a test opens a second time, the new dialog is built before the assignment destroys
        // the old one. What the second is to show from memory_ must therefore have been stored by
        // then, not in the old dialog's destructor.
        dialog_ = std::make_unique<add_city_form>(state_, memory_, world_->sv, mode, map_size{437, 291},
                                                  std::move(markers));
        dialog_->show();
        if (!QTest::qWaitForWindowExposed(dialog_.get()))
            qWarning("dialog not exposed");
        return dialog_.get();
    }
    template <class W> W* control(const char* name) {
        W* w = dialog_->findChild<W*>(QString::fromLatin1(name));
        // Ends the whole run, so callers use the pointer without testing it. A control of the
        // right name but another type counts as missing too.
        if (w == nullptr)
            qFatal("no control %s", name);
        return w;
    }
    QString text_of(const char* name) {
        // Tries a label first and then an edit, so tests read both kinds alike; a name that is
        // neither stops in control.
        if (auto* l = dialog_->findChild<QLabel*>(QString::fromLatin1(name)))
            return l->text();
        return control<QLineEdit>(name)->text();
    }
    void type_into(const char* name, const QString& text) {
        QLineEdit* e = control<QLineEdit>(name);
        e->setFocus();
        // With everything selected the typed text replaces the old content instead of being added
        // to it.
        e->selectAll();
        // Typed as one key stroke carrying the text: key clicks know only Latin-1.
        QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, text, Qt::NoModifier);
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& m : world_->messages.shown) {
            // Other kinds of message are left out here; the test of the full table looks at the
            // raw list instead.
            if (m.what == "error")
                out.push_back(m.text);
        }
        return out;
    }

private slots:
    void init() {
        state_ = app_state{};
        memory_ = city_dialog_state{};
        world_ = std::make_unique<horavia::testing::fake_world>();
        marker_calls_.clear();
        for (int i = 0; i < 6; ++i)
            state_.data.country_names[static_cast<std::size_t>(i)] = "Country " + std::to_string(i);
        // The byte f4 is the o with circumflex in Windows-1252. As a single byte it is not valid
        // UTF-8, so a list that decoded the table wrongly would show it.
        state_.data.country_names[2] = "C\xf4te d'Ivoire";
        state_.data.country_count = 6;
        for (int i = 0; i < 10; ++i)
            state_.data.zone_table[static_cast<std::size_t>(i)] = {"Zone " + std::to_string(i), 0, 2, 0};
        state_.data.zone_count = 10;
        // The two indexes are the zone first and then the country: Alpha has zone 1 and country 2.
        // Beta's 5 and 3 appear below as Zone 5 and Country 3.
        add_city({"Alpha", 1, 2, 30, 40});
        add_city({"Beta", 5, 3, 100, 200});
        add_city({"Gamma", 0, 0, 300, 250});
    }
    // Runs after every test, also a failed one, and removes the dialog before the next init
    // replaces the world whose services it was given.
    void cleanup() { dialog_.reset(); }

    void add_mode_shows_the_remembered_names_and_the_pointer_position() {
        // Set before the dialog is opened; its two numbers are expected in the X and Y edits.
        state_.sel.last_mouse_pos = {120, 80};
        open(city_dialog_mode::add);
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("Horavia - Add City"));
        QCOMPARE(text_of("CountryValLabel"), QStringLiteral("???"));
        QCOMPARE(text_of("ZoneValLabel"), QStringLiteral("???"));
        // A reader hears what the question marks mean.
        QCOMPARE(QAccessible::queryAccessibleInterface(control<QLabel>("CountryValLabel"))
                     ->text(QAccessible::Name),
                 QStringLiteral("No country chosen"));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(control<QLabel>("ZoneValLabel"))->text(QAccessible::Name),
            QStringLiteral("No zone chosen"));
        QCOMPARE(text_of("CityEdit"), QStringLiteral("???"));
        QCOMPARE(text_of("XEdit"), QStringLiteral("120"));
        QCOMPARE(text_of("YEdit"), QStringLiteral("80"));

        auto* countries = control<QListWidget>("CountryListBox");
        QCOMPARE(countries->count(), 6);
        // The table's byte f4 has become the character U+00F4, so the names are decoded on their
        // way into the list.
        QCOMPARE(countries->item(2)->text(), QStringLiteral("C\u00f4te d'Ivoire"));
        QCOMPARE(countries->item(5)->text(), QStringLiteral("Country 5"));
        // The question marks must not look like a choice of row 0, although an entry confirmed
        // this way is stored with index 0, as the next test shows.
        QVERIFY(countries->selectedItems().isEmpty());
        auto* zones = control<QListWidget>("ZoneListBox");
        QCOMPARE(zones->count(), 10);
        QCOMPARE(zones->item(9)->text(), QStringLiteral("Zone 9"));
        QVERIFY(zones->selectedItems().isEmpty());
        // There is no city yet whose marker could be painted over.
        QVERIFY(marker_calls_.empty());
    }

    void first_add_confirmed_at_once_appends_the_placeholder_city() {
        open(city_dialog_mode::add);
        QTest::mouseClick(control<QPushButton>("OKBitBtn"), Qt::LeftButton);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        // Three from init and one from the dialog; the new one is at index 3.
        QCOMPARE(state_.data.city_count, 4);
        QCOMPARE(city(3).name, std::string("???"));
        QCOMPARE(city(3).country_ind, 0);
        QCOMPARE(city(3).zone_ind, 0);
        QVERIFY(errors().empty());
    }

    void choices_and_typed_values_are_stored_and_shown_by_the_next_add() {
        open(city_dialog_mode::add);
        // Choosing the row is enough to change the label; no click or confirmation is needed.
        control<QListWidget>("CountryListBox")->setCurrentRow(4);
        QCOMPARE(text_of("CountryValLabel"), QStringLiteral("Country 4"));
        QCOMPARE(QAccessible::queryAccessibleInterface(control<QLabel>("CountryValLabel"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Country 4"));
        auto* zones = control<QListWidget>("ZoneListBox");
        zones->setFocus();
        zones->setCurrentRow(7);
        // Down moves from row 7 to row 8, so the zone expected from here on is 8.
        QTest::keyClick(zones, Qt::Key_Down); // the keys choose too
        QCOMPARE(text_of("ZoneValLabel"), QStringLiteral("Zone 8"));
        type_into("CityEdit", QStringLiteral("Z\u00fcrich"));
        // The leading blank is deliberate: it is accepted and 218 is stored, whereas a blank after
        // the number is an error in a later test.
        type_into("XEdit", QStringLiteral(" 218"));
        type_into("YEdit", QStringLiteral("80"));
        QTest::keyClick(control<QLineEdit>("YEdit"), Qt::Key_Return); // Enter anywhere is OK

        QVERIFY(!dialog_->isVisible());
        QCOMPARE(state_.data.city_count, 4);
        // One byte, fc, for the u with diaeresis; in UTF-8 it would be two.
        QCOMPARE(city(3).name, std::string("Z\xfcrich")); // stored in Windows-1252
        QCOMPARE(city(3).country_ind, 4);
        QCOMPARE(city(3).zone_ind, 8);
        QCOMPARE(city(3).x, 218);
        QCOMPARE(city(3).y, 80);

        // The tables and memory_ are not reset between the two openings, so country and zone carry
        // over from the first.
        open(city_dialog_mode::add);
        QCOMPARE(text_of("CountryValLabel"), QStringLiteral("Country 4"));
        QCOMPARE(text_of("ZoneValLabel"), QStringLiteral("Zone 8"));
        // Enter is pressed in a list this time, where it must confirm as it did in an edit.
        QTest::keyClick(control<QListWidget>("CountryListBox"), Qt::Key_Return);
        QVERIFY(!dialog_->isVisible());
        // The carried-over choices are stored as well as shown, though no row was chosen in this
        // second dialog.
        QCOMPARE(city(4).country_ind, 4);
        QCOMPARE(city(4).zone_ind, 8);
    }

    void edit_mode_shows_the_current_city_and_paints_its_marker_over() {
        state_.sel.curr_city_ind = 1;
        open(city_dialog_mode::edit);
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("Horavia - Edit City"));
        QCOMPARE(text_of("CountryValLabel"), QStringLiteral("Country 3"));
        QCOMPARE(text_of("ZoneValLabel"), QStringLiteral("Zone 5"));
        QCOMPARE(text_of("CityEdit"), QStringLiteral("Beta"));
        QCOMPARE(text_of("XEdit"), QStringLiteral("100"));
        QCOMPARE(text_of("YEdit"), QStringLiteral("200"));
        // One wipe on opening and no drawing yet: the marker stays painted over while the dialog
        // is open.
        QCOMPARE(marker_calls_, (std::vector<std::pair<char, std::int32_t>>{{'w', 1}}));

        type_into("XEdit", QStringLiteral("110"));
        QTest::mouseClick(control<QPushButton>("OKBitBtn"), Qt::LeftButton);
        QCOMPARE(city(1).x, 110);
        QCOMPARE(city(1).name, std::string("Beta"));
        // An edit changes its city in place and leaves the count alone.
        QCOMPARE(state_.data.city_count, 3);
        // The whole log is compared, so a second wipe or a drawing for another city would fail
        // too.
        QCOMPARE(marker_calls_, (std::vector<std::pair<char, std::int32_t>>{{'w', 1}, {'d', 1}}));
    }

    // Escape and the Cancel button store nothing, keep the choices made, and
    // give the edited city its marker back at once.
    void cancel_stores_nothing_and_redraws_the_edited_city_data() {
        QTest::addColumn<bool>("by_escape");
        QTest::newRow("escape") << true;
        QTest::newRow("cancel button") << false;
    }
    void cancel_stores_nothing_and_redraws_the_edited_city() {
        QFETCH(bool, by_escape);
        state_.sel.curr_city_ind = 2;
        open(city_dialog_mode::edit);
        // Both a choice and a text are changed, because they end differently: the city keeps
        // neither, but the choice stays in memory_.
        control<QListWidget>("CountryListBox")->setCurrentRow(5);
        type_into("CityEdit", QStringLiteral("Delta"));
        if (by_escape)
            QTest::keyClick(control<QLineEdit>("CityEdit"), Qt::Key_Escape);
        else
            QTest::mouseClick(control<QPushButton>("CancelBitBtn"), Qt::LeftButton);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QCOMPARE(city(2).name, std::string("Gamma"));
        QCOMPARE(city(2).country_ind, 0);
        QCOMPARE(memory_.sel_country_ind, 5);
        // The marker comes back after a cancel just as after OK; otherwise the unchanged city
        // would be missing from the map.
        QCOMPARE(marker_calls_, (std::vector<std::pair<char, std::int32_t>>{{'w', 2}, {'d', 2}}));
    }

    // The dialog closes after OK even then; the error names the text, and no
    // part of the city is kept. (A name it cannot spell keeps it open: below.)
    void a_value_the_table_cannot_keep_shows_its_error_and_stores_nothing_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("error");
        const int add = int(city_dialog_mode::add);
        // The mode travels as a plain int, a type that test columns take without registration, and
        // is cast back in the test.
        const int edit = int(city_dialog_mode::edit);
        QTest::newRow("add, letter in X")
            << add << QStringLiteral("Oslo") << QStringLiteral("1o0") << QStringLiteral("80")
            << QStringLiteral("'1o0' is not a valid integer value.");
        QTest::newRow("edit, blank after Y")
            << edit << QStringLiteral("Oslo") << QStringLiteral("10") << QStringLiteral("80 ")
            << QStringLiteral("'80 ' is not a valid integer value.");
        // The number fits a 32-bit integer, whose limit is 2147483647, so it is read without
        // trouble and refused for its distance. The 437 in the text is the width open passes as
        // the map's size.
        QTest::newRow("add, X beyond the city file")
            << add << QStringLiteral("Oslo") << QStringLiteral("2000000000") << QStringLiteral("80")
            << QStringLiteral(
                   "X 2000000000 is too far off the map to be stored (the map runs from 0 to 437).");
    }
    void a_value_the_table_cannot_keep_shows_its_error_and_stores_nothing() {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, error);
        // Matters to the edit rows only, which then work on Alpha.
        state_.sel.curr_city_ind = 0;
        const std::string remembered = memory_.sel_country_name;
        open(static_cast<city_dialog_mode>(mode));
        // Country, name and position are all changed, so the checks below would notice a part
        // stored before the error was found.
        control<QListWidget>("CountryListBox")->setCurrentRow(4);
        type_into("CityEdit", name);
        type_into("XEdit", x);
        type_into("YEdit", y);
        QTest::mouseClick(control<QPushButton>("OKBitBtn"), Qt::LeftButton);

        QVERIFY(!dialog_->isVisible());
        // Exactly one error with exactly this text; a second message for the same OK would fail.
        QCOMPARE(errors(), std::vector<std::string>{error.toStdString()});
        QCOMPARE(state_.data.city_count, 3);
        QCOMPARE(city(0).name, std::string("Alpha"));
        QCOMPARE(city(0).country_ind, 2);
        QCOMPARE(city(0).x, 30);
        // Slot 3 lies beyond the count. A blank name there shows that the record was not half
        // written even though the count stayed at 3.
        QCOMPARE(city(3).name, std::string());
    }

    // A name the table cannot spell is refused, and the dialog stays with
    // everything typed, the name selected to be typed again; the second OK
    // stores the whole entry.
    void a_name_the_table_cannot_spell_keeps_the_dialog_open_with_the_name_selected_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("error");
        const int add = int(city_dialog_mode::add);
        const int edit = int(city_dialog_mode::edit);
        // Two of the letters are outside Windows-1252, the first and the last; the one after the
        // first is in it. The message names only the first that cannot be stored.
        QTest::newRow("add, Polish letters")
            << add << QStringLiteral("\u0141\u00f3d\u017a") << QStringLiteral("120")
            << QStringLiteral("The character '\u0141' cannot be stored in a city name.");
        QTest::newRow("add, Greek letter")
            << add << QStringLiteral("\u0391thens") << QStringLiteral("10")
            << QStringLiteral("The character '\u0391' cannot be stored in a city name.");
        // The name is looked at before the position, so a bad X waits for the next OK.
        QTest::newRow("edit, Japanese name and a bad X")
            << edit << QStringLiteral("\u6771\u4eac") << QStringLiteral("x")
            << QStringLiteral("The character '\u6771' cannot be stored in a city name.");
    }
    void a_name_the_table_cannot_spell_keeps_the_dialog_open_with_the_name_selected() {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, x);
        QFETCH(QString, error);
        state_.sel.curr_city_ind = 0;
        open(static_cast<city_dialog_mode>(mode));
        control<QListWidget>("CountryListBox")->setCurrentRow(4);
        type_into("CityEdit", name);
        type_into("XEdit", x);
        type_into("YEdit", QStringLiteral("80"));
        // Return in an edit stands for OK, as in the test above; the refusal has to hold on this
        // way too.
        QTest::keyClick(control<QLineEdit>("YEdit"), Qt::Key_Return);

        // In the row with the bad X this also shows the order of the checks: one error, about the
        // name, and none about the number.
        QCOMPARE(errors(), std::vector<std::string>{error.toStdString()});
        QVERIFY(dialog_->isVisible());
        auto* city_edit = control<QLineEdit>("CityEdit");
        QCOMPARE(city_edit->text(), name);
        // The full name is selected and has the focus, so the user's next key stroke replaces it.
        QCOMPARE(city_edit->selectedText(), name);
        QCOMPARE(QApplication::focusWidget(), city_edit);
        QCOMPARE(text_of("XEdit"), x);
        QCOMPARE(text_of("CountryValLabel"), QStringLiteral("Country 4"));
        // Checked while the dialog is still open: the refused OK has touched neither the count nor
        // Alpha.
        QCOMPARE(state_.data.city_count, 3);
        QCOMPARE(city(0).name, std::string("Alpha"));
        QCOMPARE(city(0).country_ind, 2);

        type_into("CityEdit", QStringLiteral("Lodz"));
        // Repairs the row that typed a letter here; the others get a valid number again.
        type_into("XEdit", QStringLiteral("120"));
        QTest::mouseClick(control<QPushButton>("OKBitBtn"), Qt::LeftButton);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        // Still the one error from the first OK; the second adds none.
        QCOMPARE(errors().size(), std::size_t(1));
        // An added city is at index 3, an edited one is Alpha at index 0.
        const city_rec& stored = mode == int(city_dialog_mode::add) ? city(3) : city(0);
        QCOMPARE(stored.name, std::string("Lodz"));
        // Chosen before the refusal and not chosen again, so the selection has lived through it.
        QCOMPARE(stored.country_ind, 4);
        QCOMPARE(stored.x, 120);
        QCOMPARE(stored.y, 80);
    }

    // Editing opens on the city's own country and zone, chosen and scrolled
    // into view, without counting as a new choice.
    void edit_mode_shows_the_citys_country_and_zone_chosen_in_view() {
        // Sixty rows make both lists longer than they can show at once, so the wanted rows come
        // into view only by scrolling.
        for (int i = 6; i < 60; ++i)
            state_.data.country_names[static_cast<std::size_t>(i)] = "Country " + std::to_string(i);
        state_.data.country_count = 60;
        for (int i = 10; i < 60; ++i)
            state_.data.zone_table[static_cast<std::size_t>(i)] = {"Zone " + std::to_string(i), 0, 2, 0};
        state_.data.zone_count = 60;
        // Zone 47 and country 52 differ, so a mix-up of the two indexes would be seen.
        add_city({"Far", 47, 52, 10, 10});
        state_.sel.curr_city_ind = 3;
        open(city_dialog_mode::edit);
        for (const auto& [list_name, row] : {std::pair{"CountryListBox", 52}, std::pair{"ZoneListBox", 47}}) {
            auto* list = control<QListWidget>(list_name);
            // The selection must be this row and no other.
            QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(row)});
            // Both rectangles are in the viewport's coordinates; the row has to be visible in
            // full, not just in part.
            QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(row))), list_name);
        }
        QCOMPARE(text_of("CountryValLabel"), QStringLiteral("Country 52"));
        QCOMPARE(text_of("ZoneValLabel"), QStringLiteral("Zone 47"));

        // OK without any change must write the same indexes back.
        QTest::mouseClick(control<QPushButton>("OKBitBtn"), Qt::LeftButton);
        QCOMPARE(city(3).country_ind, 52);
        QCOMPARE(city(3).zone_ind, 47);
    }

    void the_lists_and_edits_have_names_for_a_screen_reader() {
        open(city_dialog_mode::add);
        const std::pair<const char*, const char*> names[] = {{"CountryListBox", "Country"},
                                                             {"ZoneListBox", "Time zone"},
                                                             {"CityEdit", "City name"},
                                                             {"XEdit", "X"},
                                                             {"YEdit", "Y"}};
        for (const auto& [control_name, name] : names) {
            // Looked up as plain QWidget, since the names belong to both lists and edits.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control<QWidget>(control_name));
            QVERIFY(a != nullptr);
            QCOMPARE(a->text(QAccessible::Name), QString::fromLatin1(name));
        }
    }

    void a_letter_typed_with_a_separate_accent_is_stored_as_one_byte() {
        open(city_dialog_mode::add);
        // The a and the accent U+0301 are two characters. They have to be joined into U+00E1
        // first, which Windows-1252 stores as the byte e1; the accent alone has no place there.
        // Seven characters typed become six bytes.
        type_into("CityEdit", QStringLiteral("Bogota\u0301"));
        QTest::mouseClick(control<QPushButton>("OKBitBtn"), Qt::LeftButton);
        QVERIFY(errors().empty());
        QCOMPARE(city(3).name, std::string("Bogot\xe1"));
    }

    void the_hundredth_city_is_added_and_then_the_table_is_full() {
        // Fills up to 99 so that the next city is the last that fits.
        while (state_.data.city_count < 99)
            add_city({"Filler", 0, 0, 1, 1});
        add_city_form first(state_, memory_, world_->sv, city_dialog_mode::add, map_size{});
        // exec does not return while the dialog is open, so the key stroke is queued beforehand
        // and fires inside its event loop. There the dialog is the active modal widget.
        QTimer::singleShot(0, this, [] {
            if (auto* d = qobject_cast<add_city_form*>(QApplication::activeModalWidget()))
                QTest::keyClick(d, Qt::Key_Return);
        });
        QCOMPARE(first.exec(), int(QDialog::Accepted));
        QCOMPARE(state_.data.city_count, 100);
        QVERIFY(world_->messages.shown.empty());

        add_city_form second(state_, memory_, world_->sv, city_dialog_mode::add, map_size{});
        // No key stroke is queued this time: if exec did open the dialog, the test would hang
        // here.
        QCOMPARE(second.exec(), int(QDialog::Rejected)); // returns without a modal loop
        QVERIFY(!second.isVisible());
        QCOMPARE(world_->messages.shown.size(), std::size_t(1));
        // The full table is reported as a plain message, not as an error, which is why the raw
        // list is read and not errors().
        QCOMPARE(world_->messages.shown[0].what, std::string("message"));
        QCOMPARE(world_->messages.shown[0].text, std::string("Maximum number of cities reached!"));
        QCOMPARE(state_.data.city_count, 100);
    }

    // The find field comes before the lists; adding starts in it, editing in
    // the country list, as before.
    void tab_passes_the_lists_and_edits_in_order_and_skips_the_buttons_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("first");
        QTest::newRow("add") << int(city_dialog_mode::add) << QStringLiteral("CityFindEdit");
        QTest::newRow("edit") << int(city_dialog_mode::edit) << QStringLiteral("CountryListBox");
    }
    void tab_passes_the_lists_and_edits_in_order_and_skips_the_buttons() {
        QFETCH(int, mode);
        QFETCH(QString, first);
        open(static_cast<city_dialog_mode>(mode));
        // Tab moves the focus only in an active window, and focusWidget is null without one, so
        // the test waits for the activation before it reads it.
        QApplication::setActiveWindow(dialog_.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
        QCOMPARE(QApplication::focusWidget()->objectName(), first);
        const QStringList cycle{QStringLiteral("CityFindEdit"), QStringLiteral("CountryListBox"),
                                QStringLiteral("ZoneListBox"),  QStringLiteral("CityEdit"),
                                QStringLiteral("XEdit"),        QStringLiteral("YEdit")};
        QStringList seen;
        QStringList expected;
        for (qsizetype i = 1; i <= cycle.size(); ++i) {
            // Sent to whichever control has the focus now, so each round starts where the last one
            // ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
            // Counts on from the starting control and wraps round: editing starts at position 1
            // and expects 2, 3, 4, 5, 0, 1. The sixth Tab is back at the start, which a button in
            // between would prevent.
            expected << cycle[(cycle.indexOf(first) + i) % cycle.size()];
        }
        // Compared as whole lists after the loop, so the full path is walked before the test can
        // fail.
        QCOMPARE(seen, expected);
    }
};

QTEST_MAIN(tst_city_dialog)
#include "tst_city_dialog.moc"
