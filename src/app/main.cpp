// Horavia: a desktop world clock.

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/convert.h"
#include "cli/plan.h"
#include "data/app_state.h"
#include "gui/main_window/main_form.h"
#include "gui/services/app_icon.h"
#include "gui/services/app_look.h"
#include "gui/services/error_guard.h"
#include "gui/services/qt_messages.h"
#include "gui/services/quit_on_signal.h"
#include "platform/app_paths.h"
#include "platform/posix_services.h"

namespace {

int run_window(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, ""); // the locale's weekday and month names and time format
    QApplication::setApplicationName(QStringLiteral("Horavia"));
    QApplication::setApplicationDisplayName(QStringLiteral("Horavia"));
    QApplication::setApplicationVersion(QString::fromLatin1(horavia::program_version));
    QGuiApplication::setDesktopFileName(
        QStringLiteral("org.horavia.Horavia"));       // task bars match the window to its entry
    QApplication::setWindowIcon(horavia::app_icon()); // every window's and the task bar's
    horavia::keep_light_palette();
    horavia::quit_on_termination_signals(app);

    horavia::system_clock_service clock;
    horavia::monotonic_tick_service ticks;
    horavia::posix_locale_service locale;
    horavia::qt_message_service messages;
    messages.set_console_when(horavia::termination_requested);
    horavia::services sv{clock, ticks, locale, messages};
    horavia::app_state state;

    const horavia::app_paths paths =
        horavia::choose_app_paths(horavia::executable_dir(), horavia::system_path_probe());
    // A folder that cannot be made, or that another user could read or
    // change, is reported by name and the program ends: nothing of the
    // user's may be read from or written into it.
    if (!horavia::run_guarded(sv, [&paths] { horavia::prepare_user_folders(paths); }))
        return 1;
    state.cities_dir = paths.cities_dir;
    state.config_dir = paths.config_dir;
    int rc = 0;
    {
        horavia::main_form form(state, sv, QString::fromStdString(paths.data_dir));
        // A signal during start-up (a box waiting for an answer, say) found
        // no main loop to end: go straight on to the shut-down and its save.
        if (!horavia::termination_requested()) {
            form.show();
            rc = QApplication::exec();
        }
    } // the form's destruction writes the settings and the city file
    return rc;
}

} // namespace

int main(int argc, char* argv[]) {
    const horavia::command_line cl =
        horavia::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    switch (cl.what) {
    case horavia::command_line::action::show_help:
        std::fputs(horavia::help_text().c_str(), stdout);
        return 0;
    case horavia::command_line::action::show_version:
        std::fputs(horavia::version_text().c_str(), stdout);
        return 0;
    case horavia::command_line::action::convert:
        return horavia::run_convert_command(cl.convert); // no toolkit, no display, no file written
    case horavia::command_line::action::plan:
        return horavia::run_plan_command(cl.plan); // the same: no toolkit, display or file
    case horavia::command_line::action::fail:
        std::fputs(horavia::usage_error_text(cl.error).c_str(), stderr);
        return 2;
    case horavia::command_line::action::run_window:
        break;
    }
    // The toolkit sees only its own options.
    std::vector<char*> qt_argv{argv[0]};
    std::vector<std::string> qt_args = cl.qt_args;
    for (std::string& a : qt_args)
        qt_argv.push_back(a.data());
    qt_argv.push_back(nullptr);
    int qt_argc = static_cast<int>(qt_argv.size()) - 1;
    return run_window(qt_argc, qt_argv.data());
}
