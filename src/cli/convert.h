#pragma once
// `horavia --convert`: a time at one city as the time at another, from the
// same tables, daylight-saving rules and routines as the window, so that the
// command and the window can never disagree. It opens no window and writes
// no file.
//
// The --from city plays the window's home city with the Here clock active,
// the --to city its current city: time_diff_between and shift_time compute
// the answer as one pass of the window's update does, on the given date (the
// date at the --from city, with its year), whose year also gives the fixed
// rule its window.

#include <string>

#include "cli/command_line.h"
#include "platform/app_paths.h"
#include "platform/services.h"
#include "platform/text_writer.h"

namespace horavia {

// Exit statuses of the command.
inline constexpr int exit_converted = 0;
inline constexpr int exit_data_error = 1; // a data file could not be read, or the result not written
inline constexpr int exit_bad_input = 2;  // a wrong time, date or city (and a wrong command line)

// The folders a conversion reads. With `data_option` (--data DIR) every file
// comes from DIR. Otherwise the window's own: the data folder chosen for the
// program's folder, and the user's city list and settings; a user whose city
// list the window has not yet copied gets the shipped one, as the window will.
app_paths convert_paths(const std::string& data_option, const std::string& program_dir,
                        const path_probe& probe);

// The running program's folders for a command (convert_paths with --data's
// value), or none after "horavia: FOLDER: ERROR" on standard error when the
// user's folders may not be read.
std::optional<app_paths> command_paths(const std::string& data_option);

// The exit status once the answer has gone to standard output: an answer
// that never reached it (a full disk, a closed output) turns a success into
// exit_data_error, said on standard error.
int finish_output(int status);

// The whole command: the result lines on `out`; errors, and notices such as a
// table's limit, on `err`, each as "horavia: ..." lines. `clock` gives today
// and the year; `locale` the weekday names and the default 12/24-hour form.
// Returns one of the exit statuses above.
int run_convert(const convert_options& options, const app_paths& paths, const clock_service& clock,
                locale_service& locale, text_writer& out, text_writer& err);

// run_convert on the running system: its clock and locale, the program's
// folders, standard output and standard error.
int run_convert_command(const convert_options& options);

} // namespace horavia
