// The map's right-button menu and its shortcuts on the real main window:
// deleting, the home base, the city dialog and About, with injected answers.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "gui/main_window/city_commands.h"
#include "gui/main_window/main_form.h"
#include "gui/widgets/paint_box.h"
#include "support/form_driver.h"

using namespace horavia;
using horavia::testing::form_driver;

class tst_main_city_commands : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;

    // Alpha (home, index 0) at (100, 100), Beta at (300, 200), Gamma at (300, 100).
    void start_on(QPoint city) {
        QVERIFY(d->start());
        d->form().map_paint_box_mouse_move(city.x(), city.y());
    }
    std::string city_name(int i) const { return city_at(d->state.data, i).name; }
    void ctrl(Qt::Key key) {
        QTest::keyClick(d->form().findChild<QLineEdit*>(QStringLiteral("SearchEdit")), key,
                        Qt::ControlModifier);
    }

    // Answers the next modal dialog by rejecting it, once it is up.
    static void close_next_dialog(bool* seen) {
        QTimer::singleShot(50, [seen] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                *seen = true;
                dialog->reject();
            }
        });
    }

private slots:
    void init() { d = std::make_unique<form_driver>("main_small"); }
    void cleanup() { d.reset(); }

    void delete_refuses_the_home_city() {
        start_on({100, 100});
        ctrl(Qt::Key_D);
        QCOMPARE(d->world.messages.shown.size(), std::size_t(1));
        QCOMPARE(d->world.messages.shown[0].text, std::string("Cannot delete home city!"));
        QCOMPARE(d->state.data.city_count, 3);
    }

    void delete_after_yes_keeps_the_order_and_no_changes_nothing() {
        start_on({300, 200});
        QCOMPARE(d->state.sel.curr_city_ind, 1);
        d->world.messages.answers = {dialog_answer::no};
        ctrl(Qt::Key_D);
        QCOMPARE(d->world.messages.shown.back().what, std::string("warning"));
        QCOMPARE(d->world.messages.shown.back().text, std::string("Do you really want to delete Beta ?"));
        QCOMPARE(d->state.data.city_count, 3);

        ctrl(Qt::Key_D); // no answer queued: Yes
        QCOMPARE(d->state.data.city_count, 2);
        QCOMPARE(city_name(0), std::string("Alpha"));
        QCOMPARE(city_name(1), std::string("Gamma"));
        QCOMPARE(d->state.sel.home_city_ind, 0);
    }

    void home_base_moves_the_home_marker_and_says_so() {
        start_on({300, 200});
        ctrl(Qt::Key_B);
        QCOMPARE(d->state.sel.home_city_ind, 1);
        QCOMPARE(d->world.messages.shown.back().what, std::string("information"));
        QCOMPARE(d->world.messages.shown.back().text, std::string("Beta is now home base."));
        // The home marker is green, the other markers black.
        const QImage& map = d->form().parts().map_paint_box->surface();
        QCOMPARE(QColor(map.pixel(300, 200)), QColor(0, 255, 0));
        QVERIFY(QColor(map.pixel(100, 100)) != QColor(0, 255, 0));
    }

    void add_and_edit_open_the_city_dialog_and_about_opens_its_box() {
        start_on({300, 200});
        for (Qt::Key key : {Qt::Key_A, Qt::Key_E}) {
            bool seen = false;
            close_next_dialog(&seen);
            d->form().activateWindow(); // the window that had the dialog gets the keys again
            QVERIFY(QTest::qWaitForWindowActive(&d->form()));
            ctrl(key);
            QVERIFY2(seen, qPrintable(QKeySequence(key).toString()));
        }
        bool seen = false;
        close_next_dialog(&seen);
        d->form().findChild<QAction*>(QStringLiteral("AboutItm"))->trigger();
        QVERIFY(seen);
        QCOMPARE(d->state.data.city_count, 3); // cancelled: nothing stored
    }

    // A city list that was not read in full is never saved: every command that
    // would change it refuses and says why, instead of a change lost at exit.
    void after_a_failed_load_the_list_commands_refuse_and_say_why() {
        QFile f(d->path("city.dat"));
        QVERIFY(f.open(QIODevice::Append));
        f.write("Broken\r\n1 2 x 4\r\n");
        f.close();
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        QVERIFY(d->start());
        d->form().map_paint_box_mouse_move(300, 200);
        d->world.messages.shown.clear();
        for (Qt::Key key : {Qt::Key_A, Qt::Key_E, Qt::Key_D, Qt::Key_B}) {
            bool dialog_seen = false;
            close_next_dialog(&dialog_seen);
            ctrl(key);
            QVERIFY2(!dialog_seen, qPrintable(QKeySequence(key).toString()));
            QCOMPARE(d->world.messages.shown.size(), std::size_t(1));
            QCOMPARE(d->world.messages.shown[0].what, std::string("message"));
            QVERIFY(d->world.messages.shown[0].text.find("cannot be changed") != std::string::npos);
            d->world.messages.shown.clear();
            QTest::qWait(80); // past the dialog closer's moment
        }
        QCOMPARE(d->state.sel.home_city_ind, 0);
        d->stop();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void the_right_button_menu_opens_only_while_the_map_is_unlocked() {
        start_on({300, 200});
        QMenu* menu = d->form().parts().city.menu();
        auto right_click = [this] {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(50, 50),
                                d->form().mapToGlobal(QPoint(50, 50)));
            QApplication::sendEvent(&d->form(), &e);
        };
        right_click();
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        d->form().map_paint_box_click(); // lock
        right_click();
        QCoreApplication::processEvents(); // a popup opens inside the event; this is for a late one
        QVERIFY(!menu->isVisible());
    }
};

QTEST_MAIN(tst_main_city_commands)
#include "tst_main_city_commands.moc"
