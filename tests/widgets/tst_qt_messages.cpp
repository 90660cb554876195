// The message boxes: captions, icons, buttons, the default and Escape
// answers, and answering without a box for tests.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui/services/qt_messages.h"

using horavia::dialog_answer;
using horavia::dialog_buttons;
using horavia::dialog_kind;
using horavia::qt_message_service;

// Checks the message service from two sides. Some tests answer without a box, from headless mode,
// queued answers or the console condition, and then read what the service recorded or wrote;
// others let a real modal box open. A real box blocks the asking call until it closes, so a
// polling timer must be running before that call, and it notes the box and types a key from inside
// the box's own event loop. The caption test sends its table rows through one helper, so a single
// test body covers the different entry points.
Q_DECLARE_METATYPE(dialog_answer)

namespace {

enum class call { message, error, warning_ok, warning_yes_no, information_ok, information_yes_no };

// Messages and errors have no answer to return, so they count as `ok`; that lets one
// `default_answer` column serve rows that ask and rows that only show.
dialog_answer run(qt_message_service& service, call which, const std::string& text) {
    switch (which) {
    case call::message:
        service.show_message(text);
        return dialog_answer::ok;
    case call::error:
        service.show_error(text);
        return dialog_answer::ok;
    case call::warning_ok:
        return service.ask(dialog_kind::warning, text, dialog_buttons::ok);
    case call::warning_yes_no:
        return service.ask(dialog_kind::warning, text, dialog_buttons::yes_no);
    case call::information_ok:
        return service.ask(dialog_kind::information, text, dialog_buttons::ok);
    case call::information_yes_no:
        return service.ask(dialog_kind::information, text, dialog_buttons::yes_no);
    }
    // Every enumerator returns inside the switch; this line gives a value for a `which` outside
    // the enumeration, so that control never runs off the end.
    return dialog_answer::ok;
}

// What a real box showed before a key closed it.
struct seen_box {
    QString caption;
    QString text;
    // Starts as `NoIcon`, so a test that expects `Warning` or `Critical` cannot pass when no box
    // was noted.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

} // namespace

// The macro specializes a Qt template and so has to stand at global scope, after the unnamed
// namespace has closed. `addColumn<call>` and `QFETCH` need the registration.
Q_DECLARE_METATYPE(call)

class tst_qt_messages : public QObject {
    Q_OBJECT

private:
    // Waits for the modal box to come up, notes what it shows, then types `key` into it.
    void close_next_box_with(Qt::Key key, seen_box& seen) {
        // Owned by the test object, so the timer is still freed at the end if no box ever comes
        // up.
        auto* poll = new QTimer(this);
        poll->setInterval(5);
        // `poll` and `key` are copied because this function returns before the first timeout.
        // `seen` is a reference into the calling test, which must keep it alive until the box has
        // closed.
        connect(poll, &QTimer::timeout, this, [poll, key, &seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // No modal box yet, or one that is not a `QMessageBox`: the next tick, 5 ms later,
            // looks again.
            if (box == nullptr)
                return;
            // Stopped before the key is typed, so the box is noted and answered once.
            // `deleteLater` is needed because the timer is still emitting the signal that runs
            // this code.
            poll->stop();
            poll->deleteLater();
            // Noted before the key press, since that press closes the box.
            seen = {box->windowTitle(), box->text(), box->icon()};
            QTest::keyClick(box, key);
        });
        poll->start();
    }

private slots:
    // Runs once before the tests. Otherwise the name would be that of the test executable, while
    // captions and console lines are compared with this one.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Horavia")); }

    void boxes_have_their_caption_icon_and_buttons_data() {
        QTest::addColumn<call>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<dialog_answer>("default_answer");
        // Icons and buttons travel as plain `int` columns, which need no metatype registration;
        // Yes and No are joined as flags into one number.
        const int ok = QMessageBox::Ok;
        const int yes_no = QMessageBox::Yes | QMessageBox::No;
        const QString app = QStringLiteral("Horavia");

        QTest::newRow("message") << call::message << app << int(QMessageBox::NoIcon) << ok
                                 << dialog_answer::ok;
        QTest::newRow("error") << call::error << app << int(QMessageBox::Critical) << ok << dialog_answer::ok;
        QTest::newRow("warning ok") << call::warning_ok << QStringLiteral("Warning")
                                    << int(QMessageBox::Warning) << ok << dialog_answer::ok;
        // The default for a yes/no set is Yes, so the headless run is expected to answer `yes`
        // here, and `ok` where OK is the only button.
        QTest::newRow("warning yes no") << call::warning_yes_no << QStringLiteral("Warning")
                                        << int(QMessageBox::Warning) << yes_no << dialog_answer::yes;
        QTest::newRow("information ok") << call::information_ok << QStringLiteral("Information")
                                        << int(QMessageBox::Information) << ok << dialog_answer::ok;
        QTest::newRow("information yes no") << call::information_yes_no << QStringLiteral("Information")
                                            << int(QMessageBox::Information) << yes_no << dialog_answer::yes;
    }
    void boxes_have_their_caption_icon_and_buttons() {
        QFETCH(call, which);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(dialog_answer, default_answer);

        qt_message_service service;
        // No box opens in this mode: the call returns the default answer at once, and the entry in
        // `shown()` is what the test can inspect.
        service.set_headless(true);
        QCOMPARE(run(service, which, "Cities limit reached!"), default_answer);
        // Checked before `front()`, which needs a non-empty container; a failed `QCOMPARE` leaves
        // the test function here.
        QCOMPARE(service.shown().size(), std::size_t(1));
        const auto& box = service.shown().front();
        QCOMPARE(box.caption, caption);
        QCOMPARE(box.text, QStringLiteral("Cities limit reached!"));
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(int(box.buttons), buttons);
    }

    void queued_answers_come_back_in_order_without_a_box() {
        qt_message_service service; // not headless: a missing answer would block here
        // `no` goes in first because it differs from the Yes default: getting it back shows that
        // the queue was used, and getting `yes` second shows that the order is first in, first
        // out.
        service.set_next_answer(dialog_answer::no);
        service.set_next_answer(dialog_answer::yes);
        QCOMPARE(service.ask(dialog_kind::warning, "Delete São Paulo?", dialog_buttons::yes_no),
                 dialog_answer::no);
        QCOMPARE(service.ask(dialog_kind::warning, "Really?", dialog_buttons::yes_no), dialog_answer::yes);
        QCOMPARE(service.shown().size(), std::size_t(2));
        // The question goes in as a narrow string and must come out with the one character U+00E3;
        // UTF-8 bytes read as Latin-1 would give two characters in its place.
        QCOMPARE(service.shown().at(0).text, QStringLiteral("Delete S\u00e3o Paulo?"));
    }

    void the_default_and_escape_buttons_follow_the_button_set_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("default_button");
        QTest::addColumn<int>("escape_button");
        QTest::newRow("ok") << int(QMessageBox::Ok) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        // Enter and Escape part ways here: the default accepts and Escape refuses. With OK alone,
        // both lead to the same button.
        QTest::newRow("yes no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
                                << int(QMessageBox::No);
        QTest::newRow("ok cancel") << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Ok)
                                   << int(QMessageBox::Cancel);
    }
    void the_default_and_escape_buttons_follow_the_button_set() {
        QFETCH(int, buttons);
        QFETCH(int, default_button);
        QFETCH(int, escape_button);
        // The box is built but never shown, so nothing blocks and no key is needed.
        const auto box = qt_message_service::make_box(QStringLiteral("Warning"), QStringLiteral("<b>x</b>"),
                                                      QMessageBox::Warning,
                                                      QMessageBox::StandardButtons(buttons), nullptr);
        // `defaultButton()` gives a button pointer; `standardButton()` turns it back into the enum
        // value, so it can be compared with the column.
        QCOMPARE(int(box->standardButton(box->defaultButton())), default_button);
        QCOMPARE(int(box->standardButton(box->escapeButton())), escape_button);
        QCOMPARE(box->textFormat(), Qt::PlainText); // a name with "<" is shown as typed
    }

    void a_real_box_answers_escape_with_no_and_enter_with_yes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<dialog_answer>("answer");
        QTest::newRow("escape") << int(Qt::Key_Escape) << dialog_answer::no;
        QTest::newRow("enter") << int(Qt::Key_Return) << dialog_answer::yes;
    }
    void a_real_box_answers_escape_with_no_and_enter_with_yes() {
        QFETCH(int, key);
        QFETCH(dialog_answer, answer);
        qt_message_service service;
        seen_box seen;
        // Has to come before `ask`, which does not return until the key has closed the box.
        close_next_box_with(Qt::Key(key), seen);
        QCOMPARE(service.ask(dialog_kind::warning, "Delete this city?", dialog_buttons::yes_no), answer);
        QCOMPARE(seen.caption, QStringLiteral("Warning"));
        QCOMPARE(seen.text, QStringLiteral("Delete this city?"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
    }

    // A question whose Yes would replace another program's file: one Enter keeps that file.
    void a_question_that_defaults_to_no_answers_enter_and_escape_with_no_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }
    void a_question_that_defaults_to_no_answers_enter_and_escape_with_no() {
        QFETCH(int, key);
        qt_message_service service;
        seen_box seen;
        close_next_box_with(Qt::Key(key), seen);
        // Both keys lead to `no`, so the answer alone would not prove that a box opened; the text
        // noted in `seen` does.
        QCOMPARE(service.ask(dialog_kind::warning, "Replace it?", dialog_buttons::yes_no_default_no),
                 dialog_answer::no);
        QCOMPARE(seen.text, QStringLiteral("Replace it?"));
        // The same service now answers without a box. `back()` below reads the newest record,
        // whatever the real box before it may have added.
        service.set_headless(true);
        QCOMPARE(service.ask(dialog_kind::warning, "Replace it?", dialog_buttons::yes_no_default_no),
                 dialog_answer::no);
        QCOMPARE(service.shown().back().default_button, QMessageBox::No);
    }

    void a_real_error_box_shows_the_text_as_given() {
        qt_message_service service;
        seen_box seen;
        close_next_box_with(Qt::Key_Return, seen);
        // Nothing is returned here, so `seen` is the only evidence of what the box showed.
        service.show_error("Unable to write to /tmp/x/Horavia.ini.");
        QCOMPARE(seen.caption, QStringLiteral("Horavia"));
        QCOMPARE(seen.text, QStringLiteral("Unable to write to /tmp/x/Horavia.ini."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }

    // At an exit forced by a signal nobody may be there to answer: no box
    // opens (one would block this test), the text goes out as a line.
    void boxes_go_to_the_console_while_its_condition_holds() {
        qt_message_service service;
        bool ending = true;
        horavia::string_writer console;
        // The lambda holds `ending` by reference, so changing the variable later switches the
        // service back to boxes without a second call.
        service.set_console_when([&ending] { return ending; }, &console);
        service.show_error("Unable to write to /tmp/x/Horavia.ini.");
        service.show_message("Cities limit reached!");
        // Headless mode would answer Yes to this button set; on the console the answer is `no`, so
        // a deletion is not confirmed when nobody was asked.
        QCOMPARE(service.ask(dialog_kind::warning, "Delete this city?", dialog_buttons::yes_no),
                 dialog_answer::no);
        QCOMPARE(service.ask(dialog_kind::information, "Saved.", dialog_buttons::ok), dialog_answer::ok);
        // Comparing the whole text checks the order, the name prefix, one line for each call, and
        // that nothing else was written.
        QCOMPARE(console.text(), std::string("Horavia: Unable to write to /tmp/x/Horavia.ini.\n"
                                             "Horavia: Cities limit reached!\n"
                                             "Horavia: Delete this city?\n"
                                             "Horavia: Saved.\n"));

        // The condition is evaluated again for the next call, so a real box opens and needs a key
        // waiting for it.
        ending = false;
        seen_box seen;
        close_next_box_with(Qt::Key_Return, seen);
        service.show_error("Disk full.");
        QCOMPARE(seen.text, QStringLiteral("Disk full."));
        // `npos` means not found: the error went to the box and not to the console as well.
        QCOMPARE(console.text().find("Disk full"), std::string::npos);
    }
};

// Supplies `main` and the application object the boxes need, then runs the private slots. The
// `.moc` include follows because a class with `Q_OBJECT` is defined in this source file.
QTEST_MAIN(tst_qt_messages)
#include "tst_qt_messages.moc"
