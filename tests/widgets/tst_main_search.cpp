// The city search on the main window, typed and stepped with real key and
// pointer events over four cities: Lisbon (Greenwich, Portugal), Paris and
// Lyon (Central, France) and Zürich (Central, Switzerland), in that order.
// The names are stored as Windows-1252 bytes, as the data files hold them.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "gui/main_window/search_controls.h"
#include "support/form_driver.h"

using namespace horavia;
using horavia::testing::form_driver;

class tst_main_search : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;

    QPushButton* next() { return d->find<QPushButton>("SearchButton"); }
    const search_controls& search() { return d->form().parts().search; }
    // The "No more matches" notices shown so far.
    int notices() const {
        int n = 0;
        for (const auto& m : d->world.messages.shown) {
            if (m.what == "information" && m.text == "No more matches")
                ++n;
        }
        return n;
    }
    // Types `text` over the search edit's whole text, as a person resting the pointer on it would.
    void search_for(const QString& text) {
        d->rest_on("SearchEdit");
        d->type(text);
    }

private slots:
    void init() {
        d = std::make_unique<form_driver>("search_cities");
        QVERIFY(d->start());
    }
    void cleanup() { d.reset(); }

    // Ctrl+S selects the whole text, also while the edit has the focus, so a
    // second query replaces the first instead of running on from it.
    void a_second_query_after_ctrl_s_replaces_the_first() {
        d->key(Qt::Key_S, Qt::ControlModifier);
        d->type(QStringLiteral("lyon"));
        QCOMPARE(d->state.sel.curr_city_ind, 2);
        d->key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(d->has_focus("SearchEdit"));
        QCOMPARE(d->find<QLineEdit>("SearchEdit")->selectedText(), QStringLiteral("lyon"));
        d->type(QStringLiteral("paris"));
        QCOMPARE(d->text("SearchEdit"), QStringLiteral("paris"));
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        QCOMPARE(notices(), 0);
    }

    // The focus coming back to the edit other than by a click selects its text too.
    void the_focus_coming_back_selects_the_text() {
        auto* edit = d->find<QLineEdit>("SearchEdit");
        d->key(Qt::Key_S, Qt::ControlModifier);
        d->type(QStringLiteral("zz"));
        QCOMPARE(notices(), 1); // "z" finds Zürich, "zz" nothing
        d->find("DayEdit")->setFocus(Qt::MouseFocusReason);
        edit->deselect();
        QVERIFY(!edit->hasSelectedText());
        edit->setFocus(Qt::ActiveWindowFocusReason); // as after a box closed
        QCOMPARE(edit->selectedText(), QStringLiteral("zz"));
        d->find("DayEdit")->setFocus(Qt::MouseFocusReason);
        edit->setFocus(Qt::MouseFocusReason);
        QVERIFY(!edit->hasSelectedText());
    }

    void starts_with_next_disabled_and_the_design_text() {
        QCOMPARE(d->text("SearchEdit"), QStringLiteral("xxx"));
        QVERIFY(!next()->isEnabled());
        QCOMPARE(search().next_ind(), 0);
        QCOMPARE(notices(), 0);
    }

    void the_first_city_whose_joined_names_hold_the_text_becomes_current_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("city");
        QTest::addColumn<QString>("location");
        QTest::newRow("name, small letters") << "paris" << 1 << "Paris, (UTC+01:00) Central, France";
        QTest::newRow("name, capitals") << "LYON" << 2 << "Lyon, (UTC+01:00) Central, France";
        QTest::newRow("across name and zone") << "on(utc)" << 0 << "Lisbon, (UTC) Greenwich, Portugal";
        QTest::newRow("across zone and country") << "ralFRA" << 1 << "Paris, (UTC+01:00) Central, France";
        QTest::newRow("country") << "land" << 3 << QStringLiteral("Zürich, (UTC+01:00) Central, Switzerland");
        QTest::newRow("beyond ASCII, same case")
            << QStringLiteral("zü") << 3 << QStringLiteral("Zürich, (UTC+01:00) Central, Switzerland");
    }
    void the_first_city_whose_joined_names_hold_the_text_becomes_current() {
        QFETCH(QString, typed);
        QFETCH(int, city);
        QFETCH(QString, location);
        search_for(typed);
        QCOMPARE(d->text("SearchEdit"), typed);
        QCOMPARE(d->state.sel.curr_city_ind, city);
        QCOMPARE(d->caption("LocationValLabel"), location);
        QCOMPARE(search().next_ind(), city + 1);
        QVERIFY(next()->isEnabled());
        QCOMPARE(notices(), 0);
        QVERIFY(!search().searching());
    }

    void a_found_city_gets_its_time_on_the_there_clock() {
        search_for(QStringLiteral("Paris")); // an hour ahead of Lisbon, the home city
        QCOMPARE(d->text("ThereHrsEdit"), QStringLiteral(" 3"));
        QCOMPARE(d->text("ThereMinsEdit"), QStringLiteral("05"));
    }

    void letters_beyond_ascii_match_only_in_their_own_case() {
        search_for(QStringLiteral("ZÜ"));
        QCOMPARE(notices(), 1); // "Z" found Zürich, "ZÜ" nothing
        QVERIFY(!next()->isEnabled());
        QCOMPARE(d->state.sel.curr_city_ind, 3);
        QCOMPARE(search().next_ind(), 4);
    }

    void a_character_no_stored_name_can_hold_matches_nothing() {
        search_for(QStringLiteral("Ω")); // no Windows-1252 form; it must not stand in as '?'
        QCOMPARE(notices(), 1);
        QVERIFY(!next()->isEnabled());
    }

    void next_runs_on_to_the_end_and_then_says_no_more_matches() {
        search_for(QStringLiteral("France"));
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        d->click("SearchButton");
        QCOMPARE(d->state.sel.curr_city_ind, 2);
        QVERIFY(next()->isEnabled());
        QVERIFY(d->has_focus("SearchEdit")); // the release hands the focus back
        d->click("SearchButton");
        QCOMPARE(notices(), 1);
        QCOMPARE(d->world.messages.shown.back().what, std::string("information"));
        QVERIFY(!next()->isEnabled());
        QCOMPARE(d->state.sel.curr_city_ind, 2); // the current city stays
        QCOMPARE(search().next_ind(), 4);

        d->key(Qt::Key_N, Qt::ControlModifier); // Ctrl+N works with Next disabled
        QCOMPARE(notices(), 2);

        d->edit("SearchEdit")->end(false); // the caret behind the text, as a click there puts it
        d->key(Qt::Key_Backspace);         // "Franc": a change searches from the first city again
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        QVERIFY(next()->isEnabled());
    }

    void next_after_the_last_city_of_the_table_matched_examines_none() {
        search_for(QStringLiteral("Switz"));
        QCOMPARE(d->state.sel.curr_city_ind, 3);
        d->key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(notices(), 1);
        QCOMPARE(d->state.sel.curr_city_ind, 3);
    }

    void next_from_past_the_end_of_a_shortened_table_says_no_more_matches() {
        search_for(QStringLiteral("Lyon"));
        QCOMPARE(search().next_ind(), 3);
        d->state.data.city_count = 2; // cities deleted after the search
        d->key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(notices(), 1);
        QCOMPARE(search().next_ind(), 3);
        QCOMPARE(d->state.sel.curr_city_ind, 2);
    }

    void emptying_the_edit_disables_next_and_changes_nothing_else() {
        search_for(QStringLiteral("Lyon"));
        d->rest_on("SearchEdit");
        d->key(Qt::Key_Backspace);
        QCOMPARE(d->text("SearchEdit"), QString());
        QVERIFY(!next()->isEnabled());
        QCOMPARE(d->state.sel.curr_city_ind, 2);
        QCOMPARE(notices(), 0);
        d->key(Qt::Key_N, Qt::ControlModifier); // an empty text is found nowhere
        QCOMPARE(notices(), 1);
        QCOMPARE(d->state.sel.curr_city_ind, 2);
    }

    void while_locked_typing_is_refused_and_next_still_finds() {
        search_for(QStringLiteral("France"));
        d->form().map_paint_box_click();
        QVERIFY(d->edit("SearchEdit")->isReadOnly());
        d->key(Qt::Key_S, Qt::ControlModifier);
        d->type(QStringLiteral("x"));
        d->key(Qt::Key_Backspace);
        QCOMPARE(d->text("SearchEdit"), QStringLiteral("France"));
        d->key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(d->state.sel.curr_city_ind, 2); // Lyon, although the map is locked
    }

    void a_failed_recomputation_leaves_later_searches_free() {
        d->key(Qt::Key_H, Qt::ControlModifier);
        d->edit("HereHrsEdit")->deselect(); // caret behind " 2"
        d->key(Qt::Key_Backspace);          // the Here hours now hold a lone blank
        const std::size_t before = d->errors().size();
        search_for(QStringLiteral("Paris"));
        QCOMPARE(d->errors().size(), before + 5); // no match could be recomputed
        QVERIFY(!search().searching());
        QCOMPARE(d->state.sel.curr_city_ind, 0);

        d->rest_on("HereHrsEdit");
        d->type(QStringLiteral("4"));
        d->key(Qt::Key_S, Qt::ControlModifier);
        d->edit("SearchEdit")->end(false);
        d->key(Qt::Key_Backspace); // "Pari" searches again and now gets through
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        QCOMPARE(d->caption("LocationValLabel"), QStringLiteral("Paris, (UTC+01:00) Central, France"));
    }
};

QTEST_MAIN(tst_main_search)
#include "tst_main_search.moc"
