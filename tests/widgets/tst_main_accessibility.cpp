// What assistive tools get from the main window: names, descriptions, the
// up-downs as spin buttons with their values, and the map's current city.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QMenu>
#include <QtTest>

#include "gui/widgets/paint_box.h"
#include "gui/widgets/up_down.h"
#include "support/form_driver.h"

using namespace horavia;
using horavia::testing::form_driver;

class tst_main_accessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;

    // Qt owns the interface and keeps it in its own cache, so nothing here deletes it. A widget
    // without an interface gives null, hence the checks before use.
    QAccessibleInterface* of(const char* name) {
        return QAccessible::queryAccessibleInterface(d->find(name));
    }

private slots:
    void init() {
        d = std::make_unique<form_driver>("main_small");
        QVERIFY(d->start());
    }
    void cleanup() { d.reset(); }

    void edits_and_up_downs_are_named_after_their_values_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("There hours edit") << "ThereHrsEdit"
                                          << "There hours"
                                          << "Hours";
        QTest::newRow("Here minutes up-down") << "HereMinsUpDown"
                                              << "Here minutes"
                                              << "Hold down, to change quickly";
        // The date with its year, as the tooltip shows it.
        QTest::newRow("month edit")
            << "MonthEdit"
            << "Month"
            << "Sun 15 Jun 2025. Time diff. can change according to date, due to Daylight "
               "Saving";
        QTest::newRow("clock title without dashes") << "HereLabel"
                                                    << "Here"
                                                    << "Time at your 'home base' city. <Ctrl> H";
        QTest::newRow("button by its caption") << "CloseBitBtn"
                                               << "Close"
                                               << "Close down Horavia. <Ctrl> C";
    }
    void edits_and_up_downs_are_named_after_their_values() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* a = of(control.toLatin1().constData());
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Description), description);
    }

    void an_up_down_is_a_spin_button_with_its_position() {
        QAccessibleInterface* a = of("ThereHrsUpDown");
        QCOMPARE(a->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* v = a->valueInterface();
        QVERIFY(v);
        up_down* u = d->updown("ThereHrsUpDown");
        // Compared with the live control and not with a number, so the check holds whichever hour
        // the test world's clock shows.
        QCOMPARE(v->currentValue().toInt(), int(u->position()));
        QCOMPARE(v->maximumValue().toInt(), int(u->max()));
        QCOMPARE(v->minimumStepSize().toInt(), 1);
        // Hours move by 1 and minutes by 5, so the reported step must follow the individual
        // control.
        QCOMPARE(of("HereMinsUpDown")->valueInterface()->minimumStepSize().toInt(), 5);
    }

    // A reader tells an option on from off: the checkable items are check boxes with their state.
    void options_are_check_boxes_with_their_state() {
        for (const char* name : {"HintsItm", "ExactDstItm", "DayNightItm", "LockItm"}) {
            auto* action = d->form().findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY2(action, name);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(action);
            QVERIFY2(a && a->isValid(), name);
            QCOMPARE(a->role(), QAccessible::CheckBox);
            QVERIFY(a->state().checkable);
            QCOMPARE(bool(a->state().checked), action->isChecked());
            QVERIFY(!a->text(QAccessible::Name).contains(QLatin1Char('&')));
            QVERIFY(a->parent() != nullptr);
        }
        auto* lock = d->form().findChild<QAction*>(QStringLiteral("LockItm"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(lock);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Lock Map"));
        const bool before = lock->isChecked();
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(lock->isChecked(), !before);
        QCOMPARE(bool(a->state().checked), !before);
        // The menu hands readers the same items; a command that is no option stays a menu item.
        auto* options = d->form().findChild<QMenu*>(QStringLiteral("OptionsItm"));
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(options);
        QMap<QString, QAccessible::Role> roles;
        for (int i = 0; i < menu->childCount(); ++i)
            roles[menu->child(i)->text(QAccessible::Name)] = menu->child(i)->role();
        QCOMPARE(roles.value(QStringLiteral("Lock Map")), QAccessible::CheckBox);
        QCOMPARE(roles.value(QStringLiteral("Plan a Meeting...")), QAccessible::MenuItem);
    }

    // The focus stays in the search edit while the arrows step between the
    // cities; a reader hears each new city and its time as a change of the
    // focused edit's name (the toolkit turns the change into the event a
    // reader speaks: tests/accessibility/read_spoken_city.py listens for it).
    void an_arrow_key_tells_a_reader_the_new_city_and_time() {
        QWidget* search = d->find("SearchEdit");
        d->key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(d->has_focus("SearchEdit"));
        d->key(Qt::Key_Right); // Alpha to Gamma
        const QString gamma = search->accessibleName();
        d->key(Qt::Key_Right); // no city further right: nothing changes, nothing more is said
        const QString edge = search->accessibleName();
        d->key(Qt::Key_Left);
        const QString alpha = search->accessibleName();
        d->key(Qt::Key_Tab); // the edit's own name comes back with the focus leaving it
        const QString left = search->accessibleName();

        const QString there_time =
            d->text("ThereHrsEdit").trimmed() + QLatin1Char(':') + d->text("ThereMinsEdit");
        QVERIFY2(gamma.startsWith(QStringLiteral("Search: Gamma, ")), qPrintable(gamma));
        QVERIFY2(alpha.startsWith(QStringLiteral("Search: Alpha, ") + there_time), qPrintable(alpha));
        QCOMPARE(edge, gamma);
        QCOMPARE(left, QStringLiteral("Search"));
    }

    void the_map_names_the_current_city() {
        d->form().map_paint_box_mouse_move(300, 200); // Beta
        const QString name = of("MapPaintBox")->text(QAccessible::Name);
        QVERIFY2(name.startsWith(QStringLiteral("Map, current city: Beta")), qPrintable(name));
    }
};

QTEST_MAIN(tst_main_accessibility)
#include "tst_main_accessibility.moc"
