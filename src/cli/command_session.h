#pragma once
// One run of a command that answers without a window (--convert, --plan):
// the folders it reads, what both commands read once (the date as typed, the
// tables, the time format, the daylight-saving rule, the --from city and the
// day there), and how its answer ends. Nothing is written.

#include <cstdint>
#include <optional>
#include <string>

#include "cli/command_data.h"
#include "cli/command_line.h"
#include "data/app_state.h"
#include "platform/app_paths.h"
#include "platform/services.h"
#include "platform/text_writer.h"
#include "timecalc/calendar.h"
#include "timecalc/shown_moment.h"
#include "timecalc/time_phrase.h"
#include "timecalc/typed_time.h"

namespace horavia {

// Exit statuses of the commands.
inline constexpr int exit_converted = 0;
inline constexpr int exit_data_error = 1; // a data file could not be read, or the result not written
inline constexpr int exit_bad_input = 2;  // a wrong time, date or city (and a wrong command line)

// The folders a command reads. With `data_option` (--data DIR) every file
// comes from DIR. Otherwise the window's own: the data folder chosen for the
// program's folder, and the user's city list and settings; a user whose city
// list the window has not yet copied gets the shipped one, as the window will.
app_paths command_paths(const std::string& data_option, const std::string& program_dir,
                        const path_probe& probe);

// The running program's folders for a command, or none after
// "horavia: FOLDER: ERROR" on standard error when the user's folders may not be read.
std::optional<app_paths> command_paths(const std::string& data_option);

// The exit status once the answer has gone to standard output: an answer
// that never reached it (a full disk, a closed output) turns a success into
// exit_data_error, said on standard error.
int finish_output(int status);

// The date as typed, read before any file: whether it is a day at all does
// not depend on the data or on today. None for no --date (today at the
// --from city). False after "horavia: 'TEXT' is no day: ..., as EXAMPLES" on err.
bool read_session_date(const session_options& options, const char* examples, std::optional<typed_date>& date,
                       text_writer& err);

// The same, where a day may also be named in words: today, tomorrow,
// yesterday, a weekday, "next friday", "last friday" (timecalc/time_phrase.h).
// A phrase with a time in it, or a word that names no day, is refused with
// "horavia: ..." on err naming it.
bool read_session_day(const session_options& options, const char* examples, std::optional<phrase_day>& day,
                      text_writer& err);

// What the command works from once its session is open.
struct command_session {
    app_state state;    // the tables and the rule, as the window would have them
    bool hrs24 = false; // --24 or --12, else the locale's
    std::int32_t from_city = 0;
    local_time from_now; // the time now at the --from city, as its Here clock would tell it
    civil_date date;     // the day at the --from city: --date's, else today there
};

// Reads the tables from `paths`, the time format, the rule (--exact-dst or
// --fixed-dst, else the settings file's) and the --from city, and finds today
// and the date at it. Limits and notices go to err as "horavia: ..." lines.
// Returns exit_converted, or exit_data_error / exit_bad_input after saying
// why on err.
int open_session(command_session& session, const session_options& options,
                 const std::optional<typed_date>& date, const app_paths& paths, const clock_service& clock,
                 const locale_service& locale, text_writer& err);

// The same for a day in words. With `phrase` (a time phrase that may end in
// a city, "5pm Tokyo"), its city is the --from city; should the tail name no
// city, the phrase's own error is said, and a city named both there and by
// --from is refused.
// With `from_home` the settings file's home city plays the --from city
// (the first city where the file names none).
int open_session(command_session& session, const session_options& options,
                 const std::optional<phrase_day>& day, const app_paths& paths, const clock_service& clock,
                 const locale_service& locale, text_writer& err, const phrase_reading* phrase = nullptr,
                 bool from_home = false);

// Now at the session's --from city, for reading a phrase there.
phrase_now session_now(const command_session& session);

// Sets request.date and request.t, the time at the session's --from city,
// from a phrase read there: a time alone on the session's day, an instant
// ("in 2 hours", an offset) as the clocks there show it. False after saying
// why on err (a day past the year 9999). For every command that reads a time.
bool place_phrase(const command_session& session, const time_phrase& phrase, moment_request& request,
                  text_writer& err);

// The exact rule's zones while it is on, else null.
inline const exact_zone_table* session_exact(const command_session& session) {
    return session.state.settings.exact_dst ? &session.state.exact_zones : nullptr;
}

} // namespace horavia
