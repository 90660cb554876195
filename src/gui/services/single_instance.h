#pragma once
// One window per set of user files. Two windows on the same city list and
// settings would each save at exit, and the last would undo the other's
// changes; a second start on the same files therefore brings the first
// window forward and ends, as desktop programs do. The running window holds
// a name on the session bus (instance_name) and answers "activate" there.
//
// Without a session bus both may run; the exit save then still never
// overwrites what the other saved unseen (data/user_file.h).

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>

namespace horavia {

inline constexpr const char* instance_object_path = "/org/horavia/Horavia";
// moc takes a class's interface only as a literal: the name is written once, here.
#define HORAVIA_INSTANCE_INTERFACE "org.horavia.Horavia"
inline constexpr const char* instance_interface = HORAVIA_INSTANCE_INTERFACE;

// The whole of what a start waits for the bus: taking the name, asking who
// holds it and asking the holder to come forward. A window busy for longer
// (a modal box at its start) is taken as not answering.
inline constexpr std::chrono::milliseconds instance_wait_limit{1000};

// Whether the process `pid` of user `uid`, which holds the name, is a
// Horavia of this user: "" when it is, else the reason it is not.
using owner_check = std::function<QString(quint32 uid, quint32 pid)>;
// The usual check: the same user, running the same program file as this process.
QString check_same_program(quint32 uid, quint32 pid);

class single_instance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", HORAVIA_INSTANCE_INTERFACE)

public:
    enum class outcome {
        first,     // this process holds the name: run the window
        forwarded, // another Horavia holds it and brought its window forward: end
        alone // no bus, a bus or holder that does not answer in time, or a holder that is no Horavia: run the
              // window anyway
    };
    struct claim_result {
        outcome result = outcome::alone;
        // What standard error is told: why this start ends, or why it opens a
        // window of its own though the name is taken; "" when there is nothing to say.
        QString note;
    };

    // Takes `name` on `bus`, or asks its holder, once it has been checked
    // with `is_ours`, to bring its window forward. Waits at most `limit` in all.
    claim_result claim(QDBusConnection bus, const QString& name,
                       std::chrono::milliseconds limit = instance_wait_limit,
                       const owner_check& is_ours = check_same_program);

    // The window that "activate" brings forward; none until it exists.
    void set_window(QWidget* window) { window_ = window; }
    // The token the desktop gave this start to bring a window forward with
    // (XDG_ACTIVATION_TOKEN): a Wayland compositor raises no window without
    // one, so a second start hands it to the running window.
    void set_activation_token(const QString& token) { token_ = token; }
    // The id the launcher gave this start (DESKTOP_STARTUP_ID): on X11 the
    // running window ends the launch's busy pointer and comes forward at
    // the launch's time with it.
    void set_startup_id(const QString& id) { startup_id_ = id; }
    // What the last "activate_for_start" brought; "" before any.
    QString last_token() const { return last_token_; }
    QString last_startup_id() const { return last_startup_id_; }

public slots:
    // Shows the window as it was before it was minimised, raised and active.
    Q_SCRIPTABLE void activate();
    // The same, with what the desktop gave the start that asked: the Wayland
    // window system takes the token from the environment when the window
    // asks to be activated; the X11 startup id ends that start's launch.
    // False where the window cannot ask to come forward: on Wayland without
    // a token, which the compositor needs to raise a window.
    Q_SCRIPTABLE bool activate_for_start(const QString& token, const QString& startup_id);

private:
    QPointer<QWidget> window_;
    QString token_;
    QString startup_id_;
    QString last_token_;
    QString last_startup_id_;
};

} // namespace horavia
