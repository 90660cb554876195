#pragma once
// One window per set of user files. Two windows on the same city list and
// settings would each save at exit, and the last would undo the other's
// changes; a second start on the same files therefore brings the first
// window forward and ends, as desktop programs do. The running window holds
// a name on the session bus (instance_name) and answers "activate" there.
//
// Without a session bus both may run; the exit save then still never
// overwrites what the other saved unseen (save_step).

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace horavia {

inline constexpr const char* instance_object_path = "/org/horavia/Horavia";
inline constexpr const char* instance_interface = "org.horavia.Horavia";

class single_instance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.horavia.Horavia")

public:
    enum class outcome {
        first,     // this process holds the name: run the window
        forwarded, // another process holds it and was asked to come forward: end
        alone      // no bus, or the holder does not answer: run the window anyway
    };

    // Takes `name` on `bus`, or asks its holder to bring its window forward.
    outcome claim(QDBusConnection bus, const QString& name);

    // The window that "activate" brings forward; none until it exists.
    void set_window(QWidget* window) { window_ = window; }

public slots:
    // Shows the window as it was before it was minimised, raised and active.
    Q_SCRIPTABLE void activate();

private:
    QPointer<QWidget> window_;
};

} // namespace horavia
