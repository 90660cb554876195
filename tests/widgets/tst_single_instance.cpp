// One window per set of files: a second claim of the same bus name brings
// the first window forward, on a bus of the test's own.

#include <QDBusConnection>
#include <QProcess>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <memory>

#include "gui/services/single_instance.h"

using namespace horavia;

// Starts a message bus for this run alone, then opens separately named connections to it, so that
// several single_instance objects inside one process can claim names as separate programs would.
// initTestCase stores the bus address and the daemon's pid; the claim test reads the first and
// cleanupTestCase the second. The last test needs no daemon: it passes an address that leads to no
// bus and expects the outcome alone.
class tst_single_instance : public QObject {
    Q_OBJECT

    QString address_;
    qint64 daemon_pid_ = 0;

private slots:
    void initTestCase() {
        QProcess daemon;
        // With --fork the started process exits once the daemon runs in the background, so
        // waitForFinished returns while the bus stays up. The daemon is then not the QProcess
        // child, which is why its pid is read from the output.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--fork"),
                      QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
        if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0)
            QSKIP("no dbus-daemon to start a bus of our own");
        const QStringList lines =
            QString::fromLocal8Bit(daemon.readAllStandardOutput()).split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 2);
        address_ = lines[0].trimmed();
        daemon_pid_ = lines[1].trimmed().toLongLong();
    }
    void cleanupTestCase() {
        // A pid of 0 would make kill signal the test's own process group, and the field stays 0
        // when no daemon was started.
        if (daemon_pid_ > 0)
            ::kill(static_cast<pid_t>(daemon_pid_), SIGTERM);
    }

    void a_second_claim_brings_the_first_window_forward() {
        // Qt hands back the existing connection when a name is reused, so two names are needed to
        // get two clients.
        QDBusConnection first_bus = QDBusConnection::connectToBus(address_, QStringLiteral("first"));
        QDBusConnection second_bus = QDBusConnection::connectToBus(address_, QStringLiteral("second"));
        QVERIFY(first_bus.isConnected() && second_bus.isConnected());
        const QString name = QStringLiteral("org.horavia.Horavia.files_0123456789abcdef");

        single_instance first;
        QWidget window;
        window.showMinimized();
        QVERIFY(window.isMinimized());
        first.set_window(&window);
        QCOMPARE(first.claim(first_bus, name), single_instance::outcome::first);

        single_instance second;
        QCOMPARE(second.claim(second_bus, name), single_instance::outcome::forwarded);
        // QTRY_VERIFY runs the event loop while it polls, so a call arriving over the bus can
        // still be handled.
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());

        // Other files, another name: both run.
        single_instance third;
        QCOMPARE(third.claim(second_bus, QStringLiteral("org.horavia.Horavia.files_fedcba9876543210")),
                 single_instance::outcome::first);
        QDBusConnection::disconnectFromBus(QStringLiteral("first"));
        QDBusConnection::disconnectFromBus(QStringLiteral("second"));
    }

    void without_a_bus_the_window_runs_alone() {
        single_instance lone;
        QCOMPARE(lone.claim(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                          QStringLiteral("none")),
                            QStringLiteral("org.horavia.Horavia.files_0123456789abcdef")),
                 single_instance::outcome::alone);
    }
};

QTEST_MAIN(tst_single_instance)
#include "tst_single_instance.moc"
