/*
 * Turns a parsed command line into an exit status. The one-argument run_command answers help,
 * version and a wrong command line itself; for the commands that read data it sets up the clock,
 * the locale, the folders and writers on the standard streams, then calls the longer overload,
 * which only picks the routine to run. Their status passes through finish_output on the way back.
 */
#include "cli/commands.h"

#include <clocale>
#include <cstdio>
#include <optional>

#include "cli/command_session.h"
#include "cli/complete_cities.h"
#include "cli/convert.h"
#include "cli/plan.h"
#include "cli/world_clocks_command.h"
#include "platform/app_paths.h"
#include "platform/posix_services.h"
#include "platform/translation.h"

namespace horavia {

int run_command(const command_line& cl, const app_paths& paths, const clock_service& clock,
                const locale_service& locale, text_writer& out, text_writer& err) {
    switch (cl.what) {
    case command_line::action::convert:
        return run_convert(cl.session, cl.convert, paths, clock, locale, out, err);
    case command_line::action::plan:
        return run_plan(cl.session, cl.plan, paths, clock, locale, out, err);
    case command_line::action::clocks:
        return run_clocks(cl.session, cl.clocks_time, paths, clock, locale, out, err);
    case command_line::action::complete_cities:
        return run_complete_cities(cl.complete, paths, out);
    // The overload below answers or refuses the remaining actions before it calls this one, so its
    // own calls never land here.
    default:
        return exit_bad_input;
    }
}

void start_command_translation() {
    std::setlocale(LC_ALL, ""); // the locale's names, time format and language
    const std::string language = process_ui_language();
    // The folder comes from the program's own place and not from --data, as the command line is
    // not read yet; data_dir is joined to the name as it stands, so it has to end in its
    // separator.
    if (!language.empty())
        start_translation(language,
                          choose_app_paths(executable_dir(), system_path_probe()).data_dir + "locale");
}

int run_command(const command_line& cl) {
    switch (cl.what) {
    // Help and version are answers too: one that never reached its reader
    // (a full disk, a closed output) is no success.
    case command_line::action::show_help:
        std::fputs(help_text().c_str(), stdout);
        return finish_output(exit_converted);
    case command_line::action::show_version:
        std::fputs(version_text().c_str(), stdout);
        return finish_output(exit_converted);
    case command_line::action::fail:
        std::fputs(usage_error_text(cl.error).c_str(), stderr);
        return exit_bad_input;
    case command_line::action::convert:
    case command_line::action::plan:
    case command_line::action::clocks:
    case command_line::action::complete_cities:
        break;
    case command_line::action::run_window:
        return exit_bad_input;
    }
    const system_clock_service clock;
    const posix_locale_service locale;
    const std::optional<app_paths> paths = command_paths(cl.session.data_dir);
    // command_paths has already said why on standard error, so only the status is left to give.
    if (!paths)
        return exit_data_error;
    file_writer out(stdout);
    file_writer err(stderr);
    // The inner call runs to its end first, so finish_output judges a stream that has been given
    // the whole answer.
    return finish_output(run_command(cl, *paths, clock, locale, out, err));
}

} // namespace horavia
