#include "gui/services/single_instance.h"

#include "gui/services/startup_notice.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace horavia {
namespace {

using clock_type = std::chrono::steady_clock;

const QString bus_service = QStringLiteral("org.freedesktop.DBus");
const QString bus_path = QStringLiteral("/org/freedesktop/DBus");

// RequestName's flag and answers, as the bus daemon numbers them.
constexpr uint do_not_queue = 4;
constexpr uint primary_owner = 1;
constexpr uint already_owner = 4;

class deadline {
public:
    explicit deadline(std::chrono::milliseconds limit) : until_(clock_type::now() + limit) {}
    int left_ms() const {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until_ - clock_type::now()).count();
        return left > 0 ? static_cast<int>(left) : 0;
    }

private:
    clock_type::time_point until_;
};

// Waits in an event loop of its own: the holder may be this very thread (a
// test), and one that hangs must not hang this start too. False when the
// deadline passed first.
bool wait_within(const QList<QDBusPendingCall>& calls, const deadline& until) {
    QEventLoop wait;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &wait, &QEventLoop::quit);
    const auto all_finished = [&calls] {
        for (const QDBusPendingCall& c : calls) {
            if (!c.isFinished())
                return false;
        }
        return true;
    };
    std::vector<std::unique_ptr<QDBusPendingCallWatcher>> watchers;
    for (const QDBusPendingCall& c : calls) {
        watchers.push_back(std::make_unique<QDBusPendingCallWatcher>(c));
        QObject::connect(watchers.back().get(), &QDBusPendingCallWatcher::finished, &wait, [&] {
            if (all_finished())
                wait.quit();
        });
    }
    if (!all_finished()) {
        timer.start(until.left_ms());
        wait.exec();
    }
    return all_finished();
}

QDBusPendingCall ask_bus(QDBusConnection& bus, const QString& method, const QVariantList& args,
                         const deadline& until) {
    QDBusMessage call = QDBusMessage::createMethodCall(bus_service, bus_path, bus_service, method);
    call.setArguments(args);
    return bus.asyncCall(call, std::max(until.left_ms(), 1));
}

QString own_window_note(const QString& why) {
    return why +
           QCoreApplication::translate("horavia::single_instance", "; this start opens a window of its own.");
}

// In tenths of a second, rounded up: the limit less what the bus probe took reads as the second it is.
QString limit_text(std::chrono::milliseconds limit) {
    return QCoreApplication::translate("horavia::single_instance", "%1 s")
        .arg(QLocale().toString(static_cast<double>((limit.count() + 99) / 100) / 10.0));
}

QString program_of(quint32 pid) {
    const std::string link = pid == 0 ? "/proc/self/exe" : "/proc/" + std::to_string(pid) + "/exe";
    char buffer[4096];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer)
        return {};
    QString path = QString::fromLocal8Bit(buffer, static_cast<int>(n));
    // A program replaced by an upgrade while it runs is still the same program.
    const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

} // namespace

QString check_same_program(quint32 uid, quint32 pid) {
    if (uid != static_cast<quint32>(::getuid()))
        return QCoreApplication::translate("horavia::single_instance", "it belongs to another user (uid %1)")
            .arg(uid);
    const QString theirs = program_of(pid);
    if (theirs.isEmpty())
        return QCoreApplication::translate("horavia::single_instance",
                                           "its program (process %1) cannot be looked at")
            .arg(pid);
    if (theirs != program_of(0))
        return QCoreApplication::translate("horavia::single_instance",
                                           "it is held by %1 (process %2), not by Horavia")
            .arg(theirs)
            .arg(pid);
    return {};
}

single_instance::claim_result single_instance::claim(QDBusConnection bus, const QString& name,
                                                     std::chrono::milliseconds limit,
                                                     const owner_check& is_ours) {
    if (!bus.isConnected())
        return {outcome::alone, {}};
    const deadline until(limit);
    const QString too_slow = own_window_note(
        QCoreApplication::translate("horavia::single_instance", "The session bus did not answer within %1")
            .arg(limit_text(limit)));
    // The object first, so that a second start that finds the name finds it answering.
    const QString path = QString::fromLatin1(instance_object_path);
    if (!bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots))
        return {outcome::alone, {}};
    // Asked without waiting, unlike registerService, which waits for the bus as long as it takes.
    QDBusPendingReply<uint> request =
        ask_bus(bus, QStringLiteral("RequestName"), {name, do_not_queue}, until);
    if (!wait_within({request}, until) || request.isError()) {
        bus.unregisterObject(path);
        return {outcome::alone,
                request.isFinished() && request.error().type() != QDBusError::Timeout
                    ? own_window_note(QCoreApplication::translate("horavia::single_instance",
                                                                  "The session bus refused the name %1 (%2)")
                                          .arg(name, request.error().message()))
                    : too_slow};
    }
    if (request.value() == primary_owner || request.value() == already_owner)
        return {outcome::first, {}};
    bus.unregisterObject(path);

    // The holder is asked by its own connection's name, so that the one
    // checked is the one asked.
    QDBusPendingReply<QString> owner = ask_bus(bus, QStringLiteral("GetNameOwner"), {name}, until);
    if (!wait_within({owner}, until))
        return {outcome::alone, too_slow};
    if (owner.isError()) // the holder ended meanwhile: the next start takes the name
        return {outcome::alone,
                own_window_note(QCoreApplication::translate("horavia::single_instance",
                                                            "The window that held %1 has just ended")
                                    .arg(name))};
    const QString holder = owner.value();
    QDBusPendingReply<uint> uid = ask_bus(bus, QStringLiteral("GetConnectionUnixUser"), {holder}, until);
    QDBusPendingReply<uint> pid = ask_bus(bus, QStringLiteral("GetConnectionUnixProcessID"), {holder}, until);
    if (!wait_within({uid, pid}, until))
        return {outcome::alone, too_slow};
    if (uid.isError() || pid.isError())
        return {outcome::alone,
                own_window_note(
                    QCoreApplication::translate("horavia::single_instance",
                                                "The holder of %1 cannot be identified on the session bus")
                        .arg(name))};
    if (const QString why_not = is_ours(uid.value(), pid.value()); !why_not.isEmpty())
        return {outcome::alone,
                own_window_note(QCoreApplication::translate("horavia::single_instance",
                                                            "The name %1 on the session bus is taken, but %2")
                                    .arg(name, why_not))};

    // A plain message, not an interface object, which would first ask the
    // holder to describe itself and wait for that.
    QDBusMessage call = QDBusMessage::createMethodCall(holder, path, QString::fromLatin1(instance_interface),
                                                       QStringLiteral("activate_for_start"));
    call.setArguments({token_, startup_id_});
    QDBusPendingReply<bool> activated = bus.asyncCall(call, std::max(until.left_ms(), 1));
    if (!wait_within({activated}, until) || activated.isError()) {
        const bool slow = !activated.isFinished() || activated.error().type() == QDBusError::Timeout ||
                          activated.error().type() == QDBusError::NoReply;
        return {outcome::alone,
                own_window_note(
                    slow
                        ? QCoreApplication::translate("horavia::single_instance",
                                                      "Horavia is already running on these files but did not "
                                                      "answer within %1")
                              .arg(limit_text(limit))
                        : QCoreApplication::translate("horavia::single_instance",
                                                      "Horavia is already running on these files but did not "
                                                      "come forward (%1)")
                              .arg(activated.error().message()))};
    }
    // Said only where it is so: a Wayland window asked without a token stays behind the others.
    if (!activated.value())
        return {outcome::forwarded,
                QCoreApplication::translate("horavia::single_instance",
                                            "Horavia is already running; its window could not be "
                                            "brought to the front without an activation token "
                                            "from the desktop")};
    return {outcome::forwarded,
            QCoreApplication::translate("horavia::single_instance",
                                        "Horavia is already running; its window was brought to the front")};
}

bool single_instance::activate_for_start(const QString& token, const QString& startup_id) {
    last_token_ = token;
    last_startup_id_ = startup_id;
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8()); // read and cleared by the Wayland window system
    activate();
    // After the toolkit's own request, which carries the time of the last
    // event this window saw, long before the launch.
    come_forward_for_launch(window_, startup_id);
    return !token.isEmpty() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void single_instance::activate() {
    if (!window_)
        return;
    window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace horavia
