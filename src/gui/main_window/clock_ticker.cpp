#include "gui/main_window/clock_ticker.h"

#include <QGuiApplication>
#include <QWidget>

#include <utility>

#include "gui/services/text_qt.h"

namespace horavia {

clock_ticker::clock_ticker(QWidget* window)
    : window_(window),
      app_active_([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }),
      title_(QStringLiteral("Horavia")) {
    connect(&timer_, &QTimer::timeout, this, &clock_ticker::ticked);
    // Precise: Qt rounds a coarse timer of a minute to whole seconds and wakes
    // the loop early to check it, which would be two wake-ups a minute in the
    // background instead of one.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) { application_state_changed(s == Qt::ApplicationActive); });
    timer_.setInterval(1000);
    timer_.start();
}

void clock_ticker::application_state_changed(bool active) {
    if (active && timer_.interval() != 1000)
        timer_.start(1000);
}

bool clock_ticker::clocks_follow(const local_time& now) {
    const bool active = app_active_();
    const int next = active ? 1000 : (60 - now.second) * 1000 - now.millisecond + 50;
    if (timer_.interval() != next)
        timer_.setInterval(next);
    return active || now.second <= 1;
}

void clock_ticker::show_title(const std::string& text) {
    if (title_text_shown_ == text)
        return;
    title_text_shown_ = text;
    const QString title = to_qstring(text);
    if (title_ != title)
        set_title(title);
}

// What the desktop shows for the running program is the main window's name:
// "Horavia — " and the application title, as it is (" 9:05 am" keeps its
// blank). Only this window carries it; boxes and dialogs keep their own
// captions, so the application's display name stays unset.
void clock_ticker::set_title(const QString& title) {
    title_ = title;
    ++title_writes_;
    window_->setWindowTitle(QStringLiteral("Horavia \u2014 ") + title);
}

} // namespace horavia
