// The letters (Alt+letter) of every window, listed and checked for clashes: a
// letter must lead to one control. The main window's two am/pm buttons share
// theirs on purpose: Alt+M goes to the active clock's. Alt+T, the There
// caption's letter, reaches the There clock's hours, and F1 opens the help.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <map>
#include <memory>

#include "data/app_state.h"
#include "gui/about/about_form.h"
#include "gui/city_dialog/add_city_form.h"
#include "gui/main_window/clock_pair.h"
#include "gui/main_window/main_form.h"
#include "gui/planner/plan_form.h"
#include "gui/widgets/help_viewer.h"
#include "support/form_driver.h"

using namespace horavia;
using horavia::testing::form_driver;

namespace {

QChar letter_of(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty())
        return {};
    return QChar(key[0].key()).toUpper();
}

// Letter -> the controls it leads to, for the shown controls of `window`:
// buttons, labels with a buddy, group boxes and the menu bar's menus.
std::map<QChar, QStringList> letters_of(QWidget* window) {
    std::map<QChar, QStringList> letters;
    auto add = [&](const QString& text, const QString& who) {
        const QChar c = letter_of(text);
        if (!c.isNull())
            letters[c] << who;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        QString who =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (who == QLatin1String("HereAMPMButton") || who == QLatin1String("ThereAMPMButton"))
            who = QStringLiteral("the active clock's am/pm button");
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(b->text(), who);
        else if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->buddy() != nullptr)
            add(l->text(), who);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(g->title(), who);
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* a : bar->actions())
                add(a->text(), a->menu() ? a->menu()->objectName() : a->objectName());
    }
    for (auto& [c, who] : letters)
        who.removeDuplicates();
    return letters;
}

// The letters of one menu's items.
std::map<QChar, QStringList> letters_of(QMenu* menu) {
    std::map<QChar, QStringList> letters;
    for (QAction* a : menu->actions()) {
        const QChar c = letter_of(a->text());
        if (!c.isNull())
            letters[c] << a->objectName();
    }
    return letters;
}

template <class W> void check_unique(const QString& window, W* w) {
    QStringList listed;
    for (const auto& [c, who] : letters_of(w)) {
        listed << QStringLiteral("%1 %2").arg(c, who.join(QStringLiteral(", ")));
        QVERIFY2(who.size() == 1,
                 qPrintable(QStringLiteral("%1: Alt+%2 leads to %3").arg(window, c, who.join(u'|'))));
    }
    qInfo("%s: %s", qPrintable(window), qPrintable(listed.join(QStringLiteral("; "))));
}

} // namespace

class tst_window_letters : public QObject {
    Q_OBJECT

    std::unique_ptr<form_driver> d;

private slots:
    void init() { d = std::make_unique<form_driver>("convert"); }
    void cleanup() { d.reset(); }

    void every_window_has_each_letter_once_data() {
        QTest::addColumn<bool>("hrs24");
        QTest::newRow("12-hour") << false;
        QTest::newRow("24-hour") << true;
    }
    void every_window_has_each_letter_once() {
        QFETCH(bool, hrs24);
        d->world.locale.hrs24 = hrs24;
        QVERIFY(d->start());
        // With no panel for icons here the tray item reads a note without a
        // letter; on a desktop with one it has its letter, which must not
        // clash with the other options'.
        if (auto* tray = d->form().findChild<QAction*>(QStringLiteral("TrayIconItm")))
            tray->setText(QCoreApplication::translate("horavia::world_clocks_link", "&Clocks in the Panel"));
        check_unique(QStringLiteral("main window"), static_cast<QWidget*>(&d->form()));
        for (QMenu* menu : d->form().findChildren<QMenu*>())
            check_unique(QStringLiteral("menu ") + menu->objectName(), menu);

        const shown_moment moment = clocks_moment(d->state, d->state.clocks.display_year,
                                                  d->form().parts().clocks.here().read_minutes(true));
        planner_state memory;
        plan_form plan(d->state, memory, d->world.sv, moment, [](std::int32_t) {});
        plan.show();
        check_unique(QStringLiteral("Plan a Meeting"), static_cast<QWidget*>(&plan));

        city_dialog_state city_memory;
        add_city_form city(d->state, city_memory, d->world.sv, city_dialog_mode::add, map_size{437, 291}, {});
        city.show();
        check_unique(QStringLiteral("city dialog"), static_cast<QWidget*>(&city));

        about_form about;
        about.show();
        check_unique(QStringLiteral("About"), static_cast<QWidget*>(&about));

        help_viewer help;
        help.show();
        check_unique(QStringLiteral("help"), static_cast<QWidget*>(&help));
    }

    void alt_t_goes_to_the_there_hours_and_f1_opens_the_help() {
        QVERIFY(d->start());
        d->key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(d->has_focus("SearchEdit"));
        d->key(Qt::Key_T, Qt::AltModifier);
        QVERIFY(d->has_focus("ThereHrsEdit"));
        // The test folder has no help page: F1 ran Help, Index, which says so.
        d->key(Qt::Key_F1);
        QVERIFY(d->form().findChild<help_viewer*>() != nullptr);
        QCOMPARE(d->world.messages.shown.back().text, std::string("Unable to open Help file)"));
    }

    // In 24-hour mode the am/pm button does nothing: no Tab stop, and it says so.
    void the_24_hour_button_is_no_tab_stop() {
        d->world.locale.hrs24 = true;
        QVERIFY(d->start());
        for (const char* name : {"HereAMPMButton", "ThereAMPMButton"}) {
            QWidget* b = d->find(name);
            QVERIFY(!(b->focusPolicy() & Qt::TabFocus));
            QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name),
                     QStringLiteral("24-hour"));
        }
        d->stop();
        d->world.locale.hrs24 = false;
        QVERIFY(d->start());
        QVERIFY(d->find("HereAMPMButton")->focusPolicy() & Qt::TabFocus);
        const QString name =
            QAccessible::queryAccessibleInterface(d->find("HereAMPMButton"))->text(QAccessible::Name);
        QVERIFY2(name == QLatin1String("am") || name == QLatin1String("pm"), qPrintable(name));
    }
};

QTEST_MAIN(tst_window_letters)
#include "tst_window_letters.moc"
