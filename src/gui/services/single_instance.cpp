#include "gui/services/single_instance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

namespace horavia {
namespace {

// A window busy for longer than this (a modal box at its start) is taken as
// not answering: this start then opens its own window.
constexpr int answer_wait_ms = 5000;

} // namespace

single_instance::outcome single_instance::claim(QDBusConnection bus, const QString& name) {
    if (!bus.isConnected())
        return outcome::alone;
    // The object first, so that a second start that finds the name finds it answering.
    const QString path = QString::fromLatin1(instance_object_path);
    if (!bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots))
        return outcome::alone;
    if (bus.registerService(name))
        return outcome::first;
    bus.unregisterObject(path);
    // A plain message, not an interface object, which would first ask the
    // holder to describe itself and wait for that. The answer is waited for
    // in an event loop of its own: the holder may be this very thread (a
    // test), and one that hangs must not hang this start too.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        name, path, QString::fromLatin1(instance_interface), QStringLiteral("activate"));
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, answer_wait_ms));
    QEventLoop wait;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(answer_wait_ms, &wait, &QEventLoop::quit);
    if (!watcher.isFinished())
        wait.exec();
    return watcher.isFinished() && !watcher.isError() ? outcome::forwarded : outcome::alone;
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
