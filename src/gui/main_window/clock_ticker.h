#pragma once
// The clock timer of the main window and the title it keeps following the
// time. In front it ticks every second; in the background the clocks and
// the title follow only in the first two seconds of each minute, so it
// sleeps until the next minute begins instead of waking every second for
// nothing. What a tick does to the clocks is the window's.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

#include "platform/services.h"

class QWidget;

namespace horavia {

class clock_ticker : public QObject {
    Q_OBJECT

public:
    // Starts ticking every second; `window` carries the title and must outlive the part.
    explicit clock_ticker(QWidget* window);

    void stop() { timer_.stop(); }
    int interval() const { return timer_.interval(); }
    // Whether the application counts as active; Qt's application state unless a test sets it.
    void set_activity_probe(std::function<bool()> probe) { app_active_ = std::move(probe); }
    // Back in front, the clocks follow every second again.
    void application_state_changed(bool active);
    // At a tick: schedules the next one for `now`, and says whether the
    // clocks follow the time at this one.
    bool clocks_follow(const local_time& now);

    // The application title: what the desktop shows for the running program.
    // On X11 the window name carries it after the caption. `text` is the
    // last clock time written (UTF-8); it is converted and compared only
    // when it changed.
    void show_title(const std::string& text);
    const QString& title() const { return title_; }
    int title_writes() const { return title_writes_; }

signals:
    void ticked();

private:
    void set_title(const QString& title);

    QWidget* window_;
    QTimer timer_;
    std::function<bool()> app_active_;
    QString title_;
    std::optional<std::string> title_text_shown_; // none before the first
    int title_writes_ = 0;
};

} // namespace horavia
