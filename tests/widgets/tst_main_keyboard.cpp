// The main window by the keyboard, as a user without a mouse works it, and
// the keys and boxes that must do one thing each: edits that select their
// text on taking the focus, paste in the edits, Alt+H and Alt+M, the lock
// key, the city menu from the keyboard, the presets by Tab and Space, the
// wheel and the up-downs, a deleted city, and an error box closed by Enter.
//
// Over a three-city world: Alpha (home, 100,100) and Gamma (300,100) in
// zone A, Beta (300,200) in zone B, ten hours ahead; or, for the search, over
// Lisbon, Paris, Lyon and Zürich. The clock reads Sunday 15 June 2025, 14:05.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "gui/main_window/city_commands.h"
#include "gui/widgets/paint_box.h"
#include "support/form_driver.h"

using namespace horavia;
using horavia::testing::form_driver;

class tst_main_keyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;

    void start(const char* data_case = "main_small", const QByteArray& settings = {}) {
        d = std::make_unique<form_driver>(data_case);
        if (!settings.isEmpty()) {
            QFile ini(d->path("Horavia.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(settings);
        }
        QVERIFY(d->start());
    }
    QString clock_text(const char* prefix) {
        const QString p = QString::fromLatin1(prefix);
        return d->text((p + QStringLiteral("HrsEdit")).toLatin1().constData()) + QLatin1Char(':') +
               d->text((p + QStringLiteral("MinsEdit")).toLatin1().constData()) + QLatin1Char(' ') +
               d->find<QPushButton>((p + QStringLiteral("AMPMButton")).toLatin1().constData())->text();
    }
    int notices() const {
        int n = 0;
        for (const auto& m : d->world.messages.shown)
            n += m.what == "information" ? 1 : 0;
        return n;
    }
    void move_over_map(QPoint at) { QTest::mouseMove(d->form().parts().map_paint_box, at); }
    QString map_name() { return d->form().parts().map_paint_box->accessibleName(); }

private slots:
    void cleanup() { d.reset(); }

    // 1. The pointer over the map puts the focus in the search edit; what is
    // typed next is the search, not an addition to "xxx".
    void typing_after_moving_over_the_map_searches_for_what_was_typed() {
        start("search_cities");
        move_over_map({50, 50});
        QVERIFY(d->has_focus("SearchEdit"));
        d->type(QStringLiteral("lyo"));
        QCOMPARE(d->text("SearchEdit"), QStringLiteral("lyo"));
        QCOMPARE(notices(), 0);
        QCOMPARE(d->state.sel.curr_city_ind, 2);
    }

    void an_edit_taking_the_focus_other_than_by_a_click_selects_its_text_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("edit");
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << QStringLiteral("SearchEdit");
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << QStringLiteral("HereHrsEdit");
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << QStringLiteral("ThereHrsEdit");
        QTest::newRow("Tab from Here hours") << int(Qt::Key_Tab) << QStringLiteral("HereMinsEdit");
    }
    void an_edit_taking_the_focus_other_than_by_a_click_selects_its_text() {
        QFETCH(int, key);
        QFETCH(QString, edit);
        start();
        if (key == Qt::Key_Tab) {
            d->key(Qt::Key_H, Qt::ControlModifier);
            d->key(Qt::Key_Tab);
        } else {
            d->key(Qt::Key_Escape); // nothing; the focus is elsewhere first
            d->click("HereMinsEdit");
            d->key(Qt::Key(key), Qt::ControlModifier);
        }
        QLineEdit* e = d->edit(edit.toLatin1().constData());
        QCOMPARE(d->focused(), e);
        QCOMPARE(e->selectedText(), e->text());
        QVERIFY(!e->text().isEmpty());
    }

    void a_click_places_the_caret_and_selects_nothing() {
        start();
        QLineEdit* e = d->edit("SearchEdit");
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 4, e->height() / 2));
        QCOMPARE(d->focused(), e);
        QVERIFY(!e->hasSelectedText());
    }

    // 2. The edits' own paste, cut and undo, which the key preview used to swallow.
    void paste_cut_and_undo_work_in_the_search_edit() {
        start("search_cities");
        QGuiApplication::clipboard()->setText(QStringLiteral("Lyon"));
        d->key(Qt::Key_S, Qt::ControlModifier);
        d->key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d->text("SearchEdit"), QStringLiteral("Lyon"));
        QCOMPARE(d->state.sel.curr_city_ind, 2);

        d->edit("SearchEdit")->setSelection(0, 2);
        d->key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(d->text("SearchEdit"), QStringLiteral("on"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ly"));
        QCOMPARE(d->state.sel.curr_city_ind, 0); // "on" is in Lisbon

        d->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d->text("SearchEdit"), QStringLiteral("Lyon"));
        QCOMPARE(d->state.sel.curr_city_ind, 2);
        QCOMPARE(notices(), 0);
    }

    void the_clock_and_date_edits_take_a_paste_of_what_typing_could_put_there_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("all_selected");
        QTest::addColumn<QString>("result");
        QTest::newRow("hours over the selection") << "HereHrsEdit"
                                                  << "9" << true << "9";
        QTest::newRow("two digits that fit") << "ThereMinsEdit"
                                             << "45" << true << "45";
        QTest::newRow("too long for the hours") << "HereHrsEdit"
                                                << "123" << true << " 2";
        QTest::newRow("beside the text, too long") << "HereMinsEdit"
                                                   << "1" << false << "05";
        QTest::newRow("a letter among the digits") << "HereMinsEdit"
                                                   << "4a" << true << "05";
        QTest::newRow("a time with its colon") << "HereHrsEdit"
                                               << "9:30" << true << " 2";
        QTest::newRow("a day") << "DayEdit"
                               << "20" << true << "20";
        QTest::newRow("digits into the month") << "MonthEdit"
                                               << "12" << true << "Jun";
        QTest::newRow("a month name") << "MonthEdit"
                                      << "Mar" << true << "Mar";
    }
    void the_clock_and_date_edits_take_a_paste_of_what_typing_could_put_there() {
        QFETCH(QString, edit);
        QFETCH(QString, pasted);
        QFETCH(bool, all_selected);
        QFETCH(QString, result);
        start();
        QGuiApplication::clipboard()->setText(pasted);
        d->rest_on(edit.toLatin1().constData());
        QLineEdit* e = d->edit(edit.toLatin1().constData());
        if (!all_selected)
            e->end(false);
        d->key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), result);
        if (edit == QStringLiteral("HereHrsEdit") && result == QStringLiteral("9"))
            QCOMPARE(clock_text("There"), QStringLiteral(" 9:05 p&m")); // the release carried it over
    }

    void cut_and_undo_leave_the_clock_edits_alone() {
        start();
        d->key(Qt::Key_H, Qt::ControlModifier);
        d->key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral(" 2"));
        d->type(QStringLiteral("3"));
        d->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d->text("HereHrsEdit"), QStringLiteral("3"));
    }

    // 3. Alt+H is the Help menu's, every time: the Here label names no control.
    void alt_h_opens_the_help_menu_every_time() {
        start();
        QMenu* help = d->form().findChild<QMenu*>(QStringLiteral("HelpItm"));
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(d->focused(), Qt::Key_H, Qt::AltModifier);
            QTRY_COMPARE(QApplication::activePopupWidget(), help);
            QVERIFY(!d->has_focus("HereHrsEdit"));
            QTest::keyClick(help, Qt::Key_Escape);
            QTest::keyClick(d->form().menuBar(), Qt::Key_Escape); // leaves the menu bar too
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        }
        QVERIFY(!d->has_focus("HereHrsEdit"));
    }

    // Both am/pm buttons show "a&m": Alt+M toggles the active clock's, as
    // Ctrl+M does, instead of moving the focus between the two.
    void alt_m_toggles_the_active_clocks_am_pm_and_the_other_clock_follows() {
        start();
        d->key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(clock_text("Here"), QStringLiteral(" 2:05 p&m"));
        QTest::keyClick(d->focused(), Qt::Key_M, Qt::AltModifier);
        QCOMPARE(clock_text("Here"), QStringLiteral(" 2:05 a&m"));
        QVERIFY(d->has_focus("SearchEdit"));
        QCOMPARE(d->state.clocks.time_diff, 0);
        QCOMPARE(clock_text("There"), QStringLiteral(" 2:05 a&m"));
        QTest::keyClick(d->focused(), Qt::Key_M, Qt::AltModifier);
        QCOMPARE(clock_text("Here"), QStringLiteral(" 2:05 p&m"));
        QCOMPARE(clock_text("There"), QStringLiteral(" 2:05 p&m"));
        QVERIFY(d->has_focus("SearchEdit"));
    }

    // 4. Only the main window's name follows the clocks.
    void only_the_main_window_title_carries_the_clock_time() {
        start();
        const QString display_name = QGuiApplication::applicationDisplayName();
        d->form().clock_timer_timer();
        QCOMPARE(d->form().windowTitle(), QStringLiteral("Horavia \u2014  2:05 pm"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), display_name);
        QVERIFY(!display_name.contains(QStringLiteral("2:05")));
    }

    // 5. The nearest remaining city to where the deleted one was becomes current at once.
    void a_deleted_city_gives_way_at_once_to_the_nearest_remaining_one() {
        start();
        move_over_map({300, 195});
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        QVERIFY(d->caption("LocationValLabel").startsWith(QStringLiteral("Beta, ")));
        d->key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(d->state.data.city_count, 2);
        QCOMPARE(d->state.sel.curr_city_ind, 1); // Gamma, now second in the table
        QVERIFY2(d->caption("LocationValLabel").startsWith(QStringLiteral("Gamma, ")),
                 qPrintable(d->caption("LocationValLabel")));
        QCOMPARE(clock_text("There"), QStringLiteral(" 2:05 p&m")); // Gamma is in the home zone
    }

    // 6. Everything by the keyboard.
    void ctrl_l_and_the_menu_item_lock_and_unlock_the_map() {
        start();
        QAction* lock = d->form().findChild<QAction*>(QStringLiteral("LockItm"));
        QVERIFY(lock != nullptr);
        QCOMPARE(lock->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(!lock->isChecked());
        QVERIFY(!map_name().contains(QStringLiteral("locked")));
        d->key(Qt::Key_S, Qt::ControlModifier);
        d->key(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(d->state.settings.map_locked);
        QVERIFY(lock->isChecked());
        QVERIFY(d->edit("SearchEdit")->isReadOnly());
        QVERIFY2(map_name().startsWith(QStringLiteral("Map, locked, current city: Alpha")),
                 qPrintable(map_name()));
        QCOMPARE(d->text("SearchEdit"), QStringLiteral("xxx")); // the key typed nothing
        lock->trigger();
        QVERIFY(!d->state.settings.map_locked);
        QVERIFY(!lock->isChecked());
        QVERIFY(!map_name().contains(QStringLiteral("locked")));
    }

    void a_map_saved_as_locked_unlocks_from_the_keyboard() {
        start("main_small", "[Params]\r\nLocked=1\r\n");
        QVERIFY(d->state.settings.map_locked);
        QAction* lock = d->form().findChild<QAction*>(QStringLiteral("LockItm"));
        QVERIFY(lock != nullptr);
        QVERIFY(lock->isChecked());
        QVERIFY(map_name().contains(QStringLiteral("locked")));
        d->key(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!d->state.settings.map_locked);
        QVERIFY(!d->edit("SearchEdit")->isReadOnly());
    }

    void shift_f10_and_the_menu_key_open_the_city_menu_while_unlocked_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void shift_f10_and_the_menu_key_open_the_city_menu_while_unlocked() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        start();
        QMenu* menu = d->form().parts().city.menu();
        QTest::keyClick(d->focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("AddCityItm"));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());

        d->key(Qt::Key_L, Qt::ControlModifier); // locked: as with a right click, no menu
        QTest::keyClick(d->focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::qWait(10);
        QVERIFY(!menu->isVisible());
    }

    // The presets and the am/pm button follow the edits in the tab order;
    // Space or Enter presses them and the other clock follows.
    void tab_reaches_the_presets_and_space_or_enter_presses_them() {
        start();
        d->key(Qt::Key_H, Qt::ControlModifier);
        QStringList seen;
        for (int i = 0; i < 9; ++i) {
            d->key(Qt::Key_Tab);
            seen << d->focused()->objectName();
        }
        QCOMPARE(seen.join(QLatin1Char(' ')),
                 QStringLiteral("HereMinsEdit HereAMPMButton HereButton0 HereButton1 HereButton2 HereButton3 "
                                "HereButton4 HereButton5 ThereHrsEdit"));

        d->key(Qt::Key_T, Qt::ControlModifier); // There active; its am/pm button
        d->key(Qt::Key_Tab);
        d->key(Qt::Key_Tab);
        QVERIFY(d->has_focus("ThereAMPMButton"));
        QVERIFY(!d->state.clocks.here_active);
        d->key(Qt::Key_Space);
        QCOMPARE(clock_text("There"), QStringLiteral(" 2:05 a&m"));
        QCOMPARE(clock_text("Here"), QStringLiteral(" 2:05 a&m")); // recomputed at once
        d->key(Qt::Key_Tab);
        d->key(Qt::Key_Tab);
        QVERIFY(d->has_focus("ThereButton1"));
        d->key(Qt::Key_Return);
        QCOMPARE(clock_text("There"), QStringLiteral(" 6:00 a&m"));
        QCOMPARE(clock_text("Here"), QStringLiteral(" 6:00 a&m"));
        QVERIFY(d->has_focus("ThereButton1")); // Tab goes on from here
    }

    // 8. The wheel steps an up-down; the other clock follows as after a click.
    void the_wheel_over_a_clock_up_down_steps_it_and_the_other_clock_follows() {
        start();
        up_down* u = d->updown("ThereHrsUpDown");
        const QPoint at = u->rect().center();
        QWheelEvent up(at, u->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(u, &up);
        QCOMPARE(clock_text("There"), QStringLiteral(" 3:05 p&m"));
        QVERIFY(!d->state.clocks.here_active);
        QCOMPARE(clock_text("Here"), QStringLiteral(" 3:05 p&m"));
    }

    // 9. A press on an arrow that steps nothing makes no clock active.
    void a_press_on_an_arrow_at_its_limit_changes_nothing() {
        start();
        d->click("HereButton3"); // 12 pm on both clocks: the There hours are at their top
        up_down* u = d->updown("ThereHrsUpDown");
        QCOMPARE(int(u->position()), 12);
        QVERIFY(d->state.clocks.here_active);
        d->step("ThereHrsUpDown", true);
        QCOMPARE(int(u->position()), 12);
        QVERIFY(d->state.clocks.here_active);
        QVERIFY(!u->hasFocus());
        d->step("ThereHrsUpDown", false); // a step that changed it makes There active
        QCOMPARE(int(u->position()), 11);
        QVERIFY(!d->state.clocks.here_active);
    }

    // 10. A key that closes a box was pressed there: its release, which lands
    // in the edit once the box has gone, recomputes nothing and brings no box back.
    void an_error_box_closed_with_enter_stays_closed() {
        start();
        d->key(Qt::Key_H, Qt::ControlModifier);
        d->edit("HereHrsEdit")->deselect();
        d->key(Qt::Key_Backspace); // a lone blank: reported at the change and at the release
        QCOMPARE(d->errors().size(), std::size_t{2});

        int boxes = 0;
        d->world.messages.on_error = [&boxes] {
            ++boxes;
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Horavia"), QStringLiteral("error"),
                            QMessageBox::Ok);
            QTimer::singleShot(0, &box, [&box] {
                if (QTest::qWaitForWindowActive(&box))
                    QTest::keyPress(&box, Qt::Key_Return);
            });
            box.exec();
        };
        QTest::keyClick(d->focused(), Qt::Key_X); // no digit: only its release recomputes, and fails
        QCOMPARE(boxes, 1);
        d->form().activateWindow(); // as the desktop gives the window back its focus
        QVERIFY(QTest::qWaitForWindowActive(&d->form()));
        QVERIFY(d->has_focus("HereHrsEdit"));
        QTest::keyRelease(d->focused(), Qt::Key_Return); // the release of the Enter that closed the box
        QCOMPARE(boxes, 1);
        QCOMPARE(d->errors().size(), std::size_t{3});
        d->world.messages.on_error = nullptr;
    }
};

QTEST_MAIN(tst_main_keyboard)
#include "tst_main_keyboard.moc"
