// Horavia: a desktop world clock.

#include <QApplication>
#include <QDir>

#include <clocale>

#include "gui/main_window/main_form.h"
#include "data/app_state.h"
#include "platform/posix_services.h"
#include "gui/services/qt_messages.h"
#include "gui/services/quit_on_signal.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");  // the locale's weekday and month names and time format
    QApplication::setApplicationName(QStringLiteral("Horavia"));
    QApplication::setApplicationDisplayName(QStringLiteral("Horavia"));
    horavia::quit_on_termination_signals(app);

    horavia::system_clock_service clock;
    horavia::monotonic_tick_service ticks;
    horavia::posix_locale_service locale;
    horavia::qt_message_service messages;
    horavia::services sv{clock, ticks, locale, messages};
    horavia::app_state state;

    const QString app_dir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    int rc = 0;
    {
        horavia::main_form form(state, sv, app_dir);
        form.show();
        rc = QApplication::exec();
    }  // the form's destruction writes the settings and the city file
    return rc;
}
