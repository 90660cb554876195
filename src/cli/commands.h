#pragma once
// Every answer the program gives without a window: --help, --version, a
// wrong command line, --convert and --plan.

#include "cli/command_line.h"
#include "platform/app_paths.h"
#include "platform/services.h"
#include "platform/text_writer.h"

namespace horavia {

// --convert or --plan on `paths`: the answer on `out`, errors and notices on
// `err`. Returns an exit status of cli/command_session.h; exit_bad_input for
// any other action.
int run_command(const command_line& cl, const app_paths& paths, const clock_service& clock,
                const locale_service& locale, text_writer& out, text_writer& err);

// Any action but run_window on the running system: its clock and locale, the
// program's folders, standard output and standard error. Returns the exit status.
int run_command(const command_line& cl);

// Sets the process locale from the environment and opens the catalogue of
// the user's language for the command line's texts (English opens none).
// Called before the command line is read, whose errors are texts too.
void start_command_translation();

} // namespace horavia
