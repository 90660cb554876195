// One window per set of files: a second claim of the same bus name brings
// the first window forward, on a bus of the test's own.

#include <QDBusConnection>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>

#include "gui/services/single_instance.h"

using namespace horavia;

// Starts a private session bus and plays several program starts inside one process: separately
// named connections stand for the starts, and `single_instance` objects claim names on them. A
// claim ends as `first`, `forwarded` to the holder's window, or `alone` with a window of its own,
// and the tests bring about all three. The bus address is read once before the tests and shared by
// them. Tests that take names disconnect at their end, which frees the names on the bus; two tests
// claim the same name and both expect to be first.
class tst_single_instance : public QObject {
    Q_OBJECT

    QString address_;
    // Stays 0 when no daemon was started, which the cleanup takes as nothing to stop.
    qint64 daemon_pid_ = 0;

private slots:
    void initTestCase() {
        QProcess daemon;
        // With `--fork` the started process exits once the daemon runs in the background, so
        // waiting for its end also means the output is complete. Both `=1` options print to
        // standard output.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--fork"),
                      QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
        // A program that cannot be started also makes the wait return false. Skipping here skips
        // all tests of the class.
        if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0)
            QSKIP("no dbus-daemon to start a bus of our own");
        const QStringList lines =
            QString::fromLocal8Bit(daemon.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The address is read from the first line and the process id from the second; a final line
        // break adds an empty third piece, hence "at least".
        QVERIFY(lines.size() >= 2);
        address_ = lines[0].trimmed();
        daemon_pid_ = lines[1].trimmed().toLongLong();
    }
    void cleanupTestCase() {
        // The guard matters because `kill` with 0 would signal the test's whole process group. The
        // forked daemon is no longer tied to `QProcess`, so it has to be stopped by its id.
        if (daemon_pid_ > 0)
            ::kill(static_cast<pid_t>(daemon_pid_), SIGTERM);
    }

    void a_second_claim_brings_the_first_window_forward() {
        // Different connection names give two real connections; asking for the same name twice
        // would return the same one, and there would be no second start to test.
        QDBusConnection first_bus = QDBusConnection::connectToBus(address_, QStringLiteral("first"));
        QDBusConnection second_bus = QDBusConnection::connectToBus(address_, QStringLiteral("second"));
        QVERIFY(first_bus.isConnected() && second_bus.isConnected());
        const QString name = QStringLiteral("org.horavia.Horavia.files_0123456789abcdef");

        single_instance first;
        QWidget window;
        // Minimized first, so that leaving this state is the visible sign that the holder was
        // asked to come forward.
        window.showMinimized();
        QVERIFY(window.isMinimized());
        first.set_window(&window);
        QCOMPARE(first.claim(first_bus, name).result, single_instance::outcome::first);

        single_instance second;
        const single_instance::claim_result forwarded = second.claim(second_bus, name);
        QCOMPARE(forwarded.result, single_instance::outcome::forwarded);
        QCOMPARE(forwarded.note,
                 QStringLiteral("Horavia is already running; its window was brought to the front"));
        // Keeps the event loop running and tries again until a time limit, as the window may
        // change only after `claim` has returned.
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());

        // Other files, another name: both run.
        single_instance third;
        // The connection that was just forwarded can still be first for another name: the outcome
        // depends on the name, not on the connection.
        QCOMPARE(third.claim(second_bus, QStringLiteral("org.horavia.Horavia.files_fedcba9876543210")).result,
                 single_instance::outcome::first);
        QDBusConnection::disconnectFromBus(QStringLiteral("first"));
        QDBusConnection::disconnectFromBus(QStringLiteral("second"));
    }

    // On Wayland a window comes forward only with the token the desktop gave
    // the start that asks for it, and on X11 a launch ends when the window
    // says so: the second start passes its own token and startup id.
    void a_second_start_passes_its_activation_token() {
        QDBusConnection first_bus = QDBusConnection::connectToBus(address_, QStringLiteral("first_t"));
        QDBusConnection second_bus = QDBusConnection::connectToBus(address_, QStringLiteral("second_t"));
        const QString name = QStringLiteral("org.horavia.Horavia.files_2222222222222222");
        single_instance first;
        QWidget window;
        window.showMinimized();
        first.set_window(&window);
        QCOMPARE(first.claim(first_bus, name).result, single_instance::outcome::first);

        single_instance second;
        // Both values have to be set before the claim, which is the step that passes them to the
        // holder.
        second.set_activation_token(QStringLiteral("horavia-test-token_42"));
        second.set_startup_id(QStringLiteral("launcher-horavia-7_TIME1234"));
        QCOMPARE(second.claim(second_bus, name).result, single_instance::outcome::forwarded);
        QTRY_COMPARE(first.last_token(), QStringLiteral("horavia-test-token_42"));
        // Compared without waiting: the id must be there as soon as the token is.
        QCOMPARE(first.last_startup_id(), QStringLiteral("launcher-horavia-7_TIME1234"));
        QTRY_VERIFY(!window.isMinimized());
        // The environment belongs to the whole process; a token left in it could reach windows
        // that later tests show.
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QDBusConnection::disconnectFromBus(QStringLiteral("first_t"));
        QDBusConnection::disconnectFromBus(QStringLiteral("second_t"));
    }

    // Another process of the same user may take the name first and answer
    // "activate": a start that took its word would end with no window at all.
    void a_holder_that_is_no_horavia_of_ours_is_not_asked_and_the_start_runs_its_own_window() {
        QDBusConnection first_bus = QDBusConnection::connectToBus(address_, QStringLiteral("impostor"));
        QDBusConnection second_bus = QDBusConnection::connectToBus(address_, QStringLiteral("starter"));
        const QString name = QStringLiteral("org.horavia.Horavia.files_1111111111111111");
        // An ordinary instance plays the foreign holder; only the check given to the second claim
        // makes it count as one.
        single_instance impostor;
        QWidget window;
        window.showMinimized();
        impostor.set_window(&window);
        QCOMPARE(impostor.claim(first_bus, name).result, single_instance::outcome::first);

        quint32 seen_uid = 0;
        quint32 seen_pid = 0;
        single_instance second;
        // The last argument judges the holder by user and process id. An empty string accepts it;
        // any other text is the reason for refusal and appears in the note after "taken, but".
        const single_instance::claim_result r =
            second.claim(second_bus, name, instance_wait_limit, [&](quint32 uid, quint32 pid) {
                seen_uid = uid;
                seen_pid = pid;
                return QStringLiteral("it is held by /usr/bin/other");
            });
        QCOMPARE(r.result, single_instance::outcome::alone);
        QCOMPARE(r.note,
                 QStringLiteral("The name org.horavia.Horavia.files_1111111111111111 on the session bus is "
                                "taken, but it is held by /usr/bin/other; this start opens a window of "
                                "its own."));
        // Both connections belong to this process, so the holder's ids must be our own.
        QCOMPARE(seen_uid, static_cast<quint32>(::getuid()));
        QCOMPARE(seen_pid, static_cast<quint32>(::getpid()));
        // Delivers a request that might still be queued; without this the window could look
        // untouched merely because the request had not been handled yet.
        QCoreApplication::processEvents();
        QVERIFY2(window.isMinimized(), "the holder was asked to come forward");
        QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));
        QDBusConnection::disconnectFromBus(QStringLiteral("starter"));
    }

    void the_owner_check_wants_this_user_and_this_program() {
        // An empty result means that user and program both match.
        QCOMPARE(check_same_program(static_cast<quint32>(::getuid()), static_cast<quint32>(::getpid())),
                 QString());
        // The process id is right and only the user differs, so the user alone must be enough to
        // refuse.
        QVERIFY(check_same_program(static_cast<quint32>(::getuid()) + 1, static_cast<quint32>(::getpid()))
                    .contains(QStringLiteral("another user")));
        // The first process of the machine runs some other program.
        QVERIFY(!check_same_program(static_cast<quint32>(::getuid()), 1).isEmpty());
    }

    // A window whose thread does not get to the call (busy, or stopped)
    // leaves the start to open its own, within the limit.
    void a_holder_that_does_not_answer_in_time_leaves_the_start_to_its_own_window() {
        QDBusConnection first_bus = QDBusConnection::connectToBus(address_, QStringLiteral("busy"));
        QDBusConnection second_bus = QDBusConnection::connectToBus(address_, QStringLiteral("waiting"));
        const QString name = QStringLiteral("org.horavia.Horavia.files_2222222222222222");
        QThread busy_thread;
        busy_thread.start();
        // Held by pointer so that it can be destroyed at a chosen moment, after its thread has
        // ended.
        auto busy = std::make_unique<single_instance>();
        // Done before the claim, so that calls to the object are handled by `busy_thread` and not
        // by the test's thread.
        busy->moveToThread(&busy_thread);
        QCOMPARE(busy->claim(first_bus, name).result, single_instance::outcome::first);
        QSemaphore release;
        // Queued, so it runs in `busy_thread` and blocks that event loop on the semaphore; a
        // request that needs the thread cannot be handled until `release`.
        QMetaObject::invokeMethod(
            busy.get(), [&release] { release.acquire(); }, Qt::QueuedConnection);

        single_instance second;
        QElapsedTimer took;
        took.start();
        const single_instance::claim_result r =
            second.claim(second_bus, name, std::chrono::milliseconds{300});
        QCOMPARE(r.result, single_instance::outcome::alone);
        // The limit of 300 ms appears in the note as 0.3 s. The bound of 3000 ms below leaves room
        // for a slow machine while still catching a much longer wait.
        QVERIFY2(r.note.contains(QStringLiteral("did not answer within 0.3 s")), qPrintable(r.note));
        QVERIFY(took.elapsed() < 3000);
        // The order matters: the semaphore frees the event loop, the queued `quit` then gets its
        // turn, and `wait` returns once the thread has ended. Only then is the object destroyed,
        // when its thread can no longer be running its code.
        release.release();
        QMetaObject::invokeMethod(
            busy.get(), [&busy_thread] { busy_thread.quit(); }, Qt::QueuedConnection);
        busy_thread.wait();
        busy.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("busy"));
        QDBusConnection::disconnectFromBus(QStringLiteral("waiting"));
    }

    void without_a_bus_the_window_runs_alone() {
        single_instance lone;
        // The address leads nowhere, so the connection is not open. The claim still returns
        // `alone`, but with an empty note, unlike the cases where a holder was refused or too
        // slow.
        const single_instance::claim_result r =
            lone.claim(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                     QStringLiteral("none")),
                       QStringLiteral("org.horavia.Horavia.files_0123456789abcdef"));
        QCOMPARE(r.result, single_instance::outcome::alone);
        QCOMPARE(r.note, QString());
    }
};

// The windows in these tests need the application object that this macro creates before it runs
// the slots.
QTEST_MAIN(tst_single_instance)
#include "tst_single_instance.moc"
