#include "gui/app/window_main.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "cli/command_line.h"
#include "data/app_state.h"
#include "gui/main_window/main_form.h"
#include "gui/services/after_first_frame.h"
#include "gui/services/app_icon.h"
#include "gui/services/app_look.h"
#include "gui/services/error_guard.h"
#include "gui/services/qt_messages.h"
#include "gui/services/quit_on_signal.h"
#include "gui/services/single_instance.h"
#include "gui/services/translations.h"
#include "platform/app_paths.h"
#include "platform/free_memory.h"
#include "platform/posix_services.h"
#include "platform/session_bus.h"
#include "platform/translation.h"

namespace {

// Asked before the toolkit starts: its accessibility bridge connects to the
// session bus as the application object is made, and the toolkit's
// connection would wait on a silent bus for ever. Such a bus is replaced by
// one that fails at once, for the whole process. Returns what the probe took.
std::chrono::milliseconds check_session_bus() {
    const auto started = std::chrono::steady_clock::now();
    const std::string address = horavia::session_bus_address();
    if (address.empty())
        return {};
    constexpr std::chrono::milliseconds probe_limit{500};
    const horavia::bus_probe probe = horavia::probe_bus(address, probe_limit);
    if (probe.answer == horavia::bus_answer::silent) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", horavia::unusable_bus_address, 1);
        std::fprintf(stderr, "%s\n", horavia::msg_bus_silent(address, probe_limit).c_str());
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int horavia_window_main(int argc, char* argv[]) {
    const std::chrono::milliseconds bus_probe_took = check_session_bus();
    // Read before the toolkit starts: on X11 it takes the id for the first
    // window it shows, and out of the environment.
    const QString startup_id = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    QApplication app(argc, argv);
    // Programs started from here (the browser a link opens) are no part of
    // this launch: elsewhere than X11 nothing else removes it.
    qunsetenv("DESKTOP_STARTUP_ID");
    std::setlocale(LC_ALL, ""); // the locale's weekday and month names and time format
    QApplication::setApplicationName(QStringLiteral("Horavia"));
    // No display name: on X11 Qt would append it to every window's caption.
    QApplication::setApplicationVersion(QString::fromLatin1(horavia::program_version));
    QGuiApplication::setDesktopFileName(
        QStringLiteral("org.horavia.Horavia")); // task bars match the window to its entry
    horavia::install_focus_ring();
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
    // One language for the core's words and the window's, before any text is made.
    const std::string language = horavia::process_ui_language();
    horavia::start_translation(language, paths.data_dir + "locale");
    horavia::install_translations(app, language, QString::fromStdString(paths.data_dir + "translations"));
    // A folder that cannot be made, or that another user could read or
    // change, is reported by name and the program ends: nothing of the
    // user's may be read from or written into it.
    if (!horavia::run_guarded(sv, [&paths] { horavia::prepare_user_folders(paths); }))
        return 1;
    // A window already open on these files comes forward instead of a second one.
    // The probe and the claim share one second of waiting on the bus.
    horavia::single_instance instance;
    // Given by the launcher of this start; on Wayland the running window needs it to come forward.
    instance.set_activation_token(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"));
    instance.set_startup_id(startup_id);
    const horavia::single_instance::claim_result claimed = instance.claim(
        QDBusConnection::sessionBus(), QString::fromStdString(horavia::instance_name(paths)),
        std::max(horavia::instance_wait_limit - bus_probe_took, std::chrono::milliseconds{100}));
    if (!claimed.note.isEmpty())
        std::fprintf(stderr, "%s\n", claimed.note.toLocal8Bit().constData());
    if (claimed.result == horavia::single_instance::outcome::forwarded)
        return 0;
    state.cities_dir = paths.cities_dir;
    state.config_dir = paths.config_dir;
    state.data_not_beside = paths.data_not_beside;
    int rc = 0;
    {
        horavia::main_form form(state, sv, QString::fromStdString(paths.data_dir));
        instance.set_window(&form);
        // A signal during start-up (a box waiting for an answer, say) found
        // no main loop to end: go straight on to the shut-down and its save.
        if (!horavia::termination_requested()) {
            // What the start read and decoded and then let go would stay
            // resident for the whole run: it goes back once the window is up.
            // The icon of every window's frame comes after the first frame
            // too: its pictures are read as they are added, and the frame's
            // icon can follow the window by a moment.
            horavia::after_first_frame(form, [] {
                QApplication::setWindowIcon(horavia::app_icon());
                horavia::return_free_memory();
            });
            form.show();
            rc = QApplication::exec();
        }
    } // the form's destruction writes the settings and the city file
    return rc;
}
