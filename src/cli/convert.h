#pragma once
// `horavia --convert`: a time at one city as the time at another, from the
// same tables, daylight-saving rules and routines as the window, so that the
// command and the window can never disagree. It opens no window and writes
// no file.
//
// The --from city plays the window's home city with the Here clock active,
// the --to city its current city: the clocks' own moment (moment_shown)
// gives the answer, on the given date (the date at the --from city, with its
// year), whose year also gives the fixed rule its window.

#include <string>

#include "cli/command_line.h"
#include "platform/app_paths.h"
#include "platform/services.h"
#include "platform/text_writer.h"

namespace horavia {

// The whole command: the result lines on `out`; errors, and notices such as a
// table's limit, on `err`, each as "horavia: ..." lines. `clock` gives today
// and the year; `locale` the weekday names and the default 12/24-hour form.
// Returns one of the exit statuses of cli/command_session.h.
int run_convert(const session_options& session, const convert_options& options, const app_paths& paths,
                const clock_service& clock, const locale_service& locale, text_writer& out, text_writer& err);

} // namespace horavia
