// A termination signal ends the event loops normally, so the main window's
// destruction still writes the settings and the city file; boxes that wait
// for an answer close as if cancelled.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include "gui/services/qt_messages.h"
#include "gui/services/quit_on_signal.h"

using horavia::dialog_answer;
using horavia::dialog_buttons;
using horavia::dialog_kind;

class tst_quit_on_signal : public QObject {
    Q_OBJECT

    // Fails the test, rather than hanging it, when a box is still open after 5 s.
    bool box_left_open_ = false;
    void close_any_box_after_5_s() {
        box_left_open_ = false;
        QTimer::singleShot(5000, this, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box_left_open_ = true;
                box->close();
            }
        });
    }

private slots:
    void initTestCase() { horavia::quit_on_termination_signals(*QCoreApplication::instance()); }

    void sigterm_quits_the_event_loop() {
        QVERIFY(!horavia::termination_requested());
        bool timed_out = false;
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QTimer::singleShot(5000, [&timed_out] {
            timed_out = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timed_out);
        QVERIFY(horavia::termination_requested());
    }

    // A session that ends while a question is open: the box closes with the
    // answer of Escape, and the main loop ends as well.
    void a_signal_during_a_box_in_the_event_loop_ends_both() {
        horavia::qt_message_service messages;
        dialog_answer answer = dialog_answer::yes;
        QTimer::singleShot(0, [&] {
            answer = messages.ask(dialog_kind::warning, "Delete this city?", dialog_buttons::yes_no);
        });
        QTimer::singleShot(50, [] { std::raise(SIGHUP); });
        close_any_box_after_5_s();
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!box_left_open_);
        QCOMPARE(answer, dialog_answer::no);
    }

    // Start-up shows its boxes before the main loop runs, where quitting the
    // main loop would do nothing at all.
    void a_signal_during_a_box_before_the_event_loop_closes_it() {
        horavia::qt_message_service messages;
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        close_any_box_after_5_s();
        QElapsedTimer clock;
        clock.start();
        messages.show_message("Cities limit reached!");
        QVERIFY(!box_left_open_);
        QVERIFY(clock.elapsed() < 4000);
    }
};

QTEST_MAIN(tst_quit_on_signal)
#include "tst_quit_on_signal.moc"
