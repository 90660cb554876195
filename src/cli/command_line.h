#pragma once
// The program's command line, read before any window exists so that --help,
// --version and a wrong option work without a display.

#include <optional>
#include <string>
#include <vector>

namespace horavia {

// The project version that CMake's project() names; the man page takes it from there too.
inline constexpr const char* program_version = HORAVIA_VERSION;

// What --convert and --plan both ask for, as typed (UTF-8), read once by the
// command's session (cli/command_session.h).
struct session_options {
    std::string from;              // a search text for the city whose time or day it is
    std::string date;              // DAY-MONTH, DAY-MONTH-YEAR or YEAR-MONTH-DAY there; empty: today
    std::optional<bool> hrs24;     // --24 (true) or --12 (false); none: the locale's
    std::optional<bool> exact_dst; // --exact-dst or --fixed-dst; none: the settings file's
    std::string data_dir;          // --data DIR; empty: the program's own folders
    bool json = false;             // --json: the answer as one JSON object (cli/json_answer.h)
    friend bool operator==(const session_options&, const session_options&) = default;
};

// What `horavia --convert ...` asks for besides, as typed (UTF-8). Checking
// the time and the cities needs the data, so it is left to run_convert.
struct convert_options {
    std::string time; // "9:05", "21:30", "9:05am", "9:05 pm"
    std::string to;   // a search text for the city to convert to; empty with all
    bool all = false; // convert to every city of the list
    // Every --to in order where more than one is given (then `to` is the last); else empty.
    std::vector<std::string> to_list;
    friend bool operator==(const convert_options&, const convert_options&) = default;
};

// What `horavia --plan ...` asks for besides, as typed (UTF-8); run_plan checks it.
struct plan_options {
    std::vector<std::string> to; // a search text for each city beside the --from city, in order; at least one
    std::string hours;           // working hours, "9-17"; empty: 08:00-18:00
    std::string at;              // --at TIME: the meeting's start at the --from city, with --ics
    std::string length;          // --for DURATION, "90m", "1h30m"; empty: an hour
    std::string ics; // --ics FILE: where the meeting goes as an iCalendar event; "-": standard output
    friend bool operator==(const plan_options&, const plan_options&) = default;
};

struct command_line {
    enum class action { run_window, show_help, show_version, convert, plan, clocks, complete_cities, fail };
    action what = action::run_window;
    std::string error;                // for fail: one line, without the program name
    std::vector<std::string> qt_args; // the toolkit's own options, passed on to it
    session_options session;          // for convert and plan
    convert_options convert;          // for convert
    plan_options plan;                // for plan
    std::string complete;             // for complete_cities: what has been typed of a city's name
    std::string clocks_time;          // for clocks: the time at the home city as typed; empty: now
};

// Reads argv[1..]. Options of the toolkit's own (-platform NAME, -display
// NAME, -style NAME, ...) are collected for it; anything else unknown fails.
// --convert TIME with its options (in any order; "--opt VALUE" or
// "--opt=VALUE"; of a repeated option the last counts, but each --to counts,
// in order) makes a conversion;
// those options without --convert, toolkit options with it, a missing --from,
// or --to together with --all (or neither) fail. An "am" or "pm" right after
// TIME belongs to it, so that `--convert 9:05 pm` needs no quotes.
// --plan with --from, one or more --to (each counts, in order), and --date,
// --hours, --12/--24, --exact-dst/--fixed-dst, --data makes a plan; with
// --convert, --all, toolkit options, no --from or no --to it fails, and
// --hours without --plan fails.
command_line parse_command_line(const std::vector<std::string>& args);

// The texts of --help and --version, each ending in a newline.
std::string help_text();
std::string version_text();

// What a wrong command line prints on standard error, with the usual hint.
std::string usage_error_text(const std::string& error);

} // namespace horavia
