// A termination signal ends the event loop normally, so the main window's
// destruction still writes the settings and the city file.

#include <QTimer>
#include <QtTest>

#include <csignal>

#include "gui/services/quit_on_signal.h"

class tst_quit_on_signal : public QObject {
    Q_OBJECT

private slots:
    void sigterm_quits_the_event_loop() {
        horavia::quit_on_termination_signals(*QCoreApplication::instance());
        bool timed_out = false;
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QTimer::singleShot(5000, [&timed_out] {
            timed_out = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timed_out);
    }
};

QTEST_MAIN(tst_quit_on_signal)
#include "tst_quit_on_signal.moc"
