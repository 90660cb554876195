#pragma once
// `horavia --convert`: a time at one city as the time at another, from the
// same tables, daylight-saving rules and routines as the window, so that the
// command and the window can never disagree. It opens no window and writes
// no file.
//
// The --from city plays the window's home city with the Here clock active,
// the --to city its current city: calc_time_diff and shift_time compute the
// answer exactly as one pass of the window's update does, on the given date
// (the date at the --from city) in the running year. The weekday named is
// the one the window's label would name were that date today.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "data/app_state.h"
#include "platform/app_paths.h"
#include "platform/services.h"

namespace horavia {

// Exit statuses of the command.
inline constexpr int exit_converted = 0;
inline constexpr int exit_data_error = 1; // a data file could not be read
inline constexpr int exit_bad_input = 2;  // a wrong time, date or city (and a wrong command line)

// A time as typed: "H:MM" or "HH:MM" from 0:00 to 23:59, or from 1:00 to
// 12:59 followed by "am" or "pm" (either case, blanks before it allowed):
// minutes after midnight. 12:xx am is just after midnight, 12:xx pm just
// after noon. None for anything else.
std::optional<std::int32_t> parse_clock_time(const std::string& text);

// "DAY-MONTH" (25-10, 05-03) as month * 100 + day, when `year` has that day.
// None for anything else, 31-02 and 29-02 of a common year among it.
std::optional<std::int32_t> parse_day_month(const std::string& text, int year);

// The cities a search text names, found as the window's search finds them:
// the name, zone and country joined, ASCII letters of either case alike,
// compared on the stored (Windows-1252) bytes of `text_utf8`. A text equal to
// one city's name (ASCII case ignored) names that city alone. Several such
// equal names, or several matches and no equal name, are all listed.
struct city_match {
    std::int32_t city_ind = -1;           // the one city named; -1 when none or several
    std::vector<std::int32_t> candidates; // with several, all of them in table order
};
city_match match_city(const tables& t, const std::string& text_utf8);

// The folders a conversion reads. With `data_option` (--data DIR) every file
// comes from DIR. Otherwise the window's own: the data folder chosen for the
// program's folder, and the user's city list and settings; a user whose city
// list the window has not yet copied gets the shipped one, as the window will.
app_paths convert_paths(const std::string& data_option, const std::string& program_dir,
                        const path_probe& probe);

// One result line, without its newline, for the --from city `from_ind` and
// the --to city `to_ind`, at the time t (minutes) on state.clocks.display_date:
//   "09:00 London = 18:00 Tokyo, Today (Tuesday); daylight saving: London no, Tokyo no"
//   "9:00 am London = 6:00 pm Tokyo, ..." in 12-hour form (12:00 am is midnight).
// Sets the state's home and current city and runs calc_time_diff with sv;
// state.clocks.hrs24_mode chooses the form. Names are printed as UTF-8.
std::string convert_line(app_state& state, const services& sv, std::int32_t from_ind, std::int32_t to_ind,
                         std::int32_t t);

// The whole command: the result lines on `out`; errors, and notices such as a
// table's limit, on `err`, each as "horavia: ..." lines. `clock` gives today
// and the year; `locale` the weekday names and the default 12/24-hour form.
// Returns one of the exit statuses above.
int run_convert(const convert_options& options, const app_paths& paths, const clock_service& clock,
                locale_service& locale, std::ostream& out, std::ostream& err);

// run_convert on the running system: its clock and locale, the program's
// folders, standard output and standard error.
int run_convert_command(const convert_options& options);

} // namespace horavia
