/*
 * Turns the arguments into a single command_line value and supplies the help, version and
 * usage-error texts. A loop first sorts each argument into the toolkit's options, the shared
 * session options or those of one command; the checks after it decide which command was asked for
 * and whether the collected options fit it. Options may thus come in any order, and a clash
 * between them is found once the line is read. A failure travels back as a one-line message in the
 * result, which usage_error_text completes for output.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/ascii.h"
#include "platform/translation.h"
#include "timecalc/time_phrase.h"

namespace horavia {
namespace {

// The toolkit's own options that take a value, and those that do not. Both
// spellings, "-x" and "--x", are the toolkit's.
constexpr std::array<std::string_view, 9> toolkit_valued{
    "platform", "platformpluginpath", "platformtheme", "display", "style", "stylesheet",
    "session",  "qwindowgeometry",    "qwindowtitle"};
constexpr std::array<std::string_view, 3> toolkit_flags{"reverse", "widgetcount", "nograb"};

// The conversion's and the plan's own options, spelt with two dashes only.
constexpr std::array<std::string_view, 9> convert_valued{"convert", "from", "to",  "date", "data",
                                                         "hours",   "at",   "for", "ics"};
// Kept with their dashes because the parser compares the whole argument with them: '-all' and
// '--json=1' match nothing here and end as unknown options. The valued names above are bare, since
// option_name has cut off dashes and value by then.
constexpr std::array<std::string_view, 6> convert_flags{"--all",       "--12",        "--24",
                                                        "--exact-dst", "--fixed-dst", "--json"};

// Strips one or two leading dashes and whatever follows the first '=': '-style=fusion' and
// '--style' both give 'style'. The first dash is removed without a look, so the argument must not
// be empty. The result is a view into the argument and lives no longer than it.
std::string_view option_name(std::string_view arg) {
    arg.remove_prefix(1);
    if (!arg.empty() && arg.front() == '-')
        arg.remove_prefix(1);
    return arg.substr(0, arg.find('='));
}

bool contains(const auto& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Accepts am and pm in any mix of case and nothing else: 'Pm' passes, while 'p.m.' does not and is
// left for the parser to meet as the next argument.
bool is_half_of_day(const std::string& word) {
    const std::string w = ascii_upper(word);
    return w == "AM" || w == "PM";
}

} // namespace

// Walks args once, moving i on inside the loop whenever an option takes the argument after it. so
// and co refer into cl, so what is stored through them is already in the result; hours, meeting
// and to_list wait in locals until the command is known. An empty string stands for an option not
// given: '--from=' counts as a missing --from.
command_line parse_command_line(const std::vector<std::string>& args) {
    command_line cl;
    session_options& so = cl.session;
    convert_options& co = cl.convert;
    bool converting = false;
    bool planning = false;
    bool clocks = false;
    std::vector<std::string> to_list; // every --to, for a plan
    std::string hours;
    plan_options meeting;             // --at, --for and --ics
    std::string first_convert_option; // seen before or without --convert
    // Lets each check end the parse in one statement. The returned copy still holds the options
    // stored before the failure, so go by what and error.
    auto fail = [&cl](std::string error) {
        cl.what = command_line::action::fail;
        cl.error = std::move(error);
        return cl;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help, completion and version end the parse where they stand: '--help --bogus' shows the
        // help, while '--bogus --help' fails on its first argument.
        if (arg == "--help" || arg == "-h") {
            cl.what = command_line::action::show_help;
            return cl;
        }
        // For the shell completions: the cities whose names begin with the text.
        if (arg == "--complete-cities") {
            cl.what = command_line::action::complete_cities;
            cl.complete = i + 1 < args.size() ? args[i + 1] : std::string();
            return cl;
        }
        if (arg == "--version" || arg == "-V") {
            cl.what = command_line::action::show_version;
            return cl;
        }
        if (arg.size() < 2 || arg.front() != '-')
            return fail(fill_text(tr_text("unexpected argument '%1'"), {arg}));
        // arg and name stay tied to this option even after a branch below advances i to take a
        // value, because arg was bound to its element before that.
        const std::string_view name = option_name(arg);
        if (contains(toolkit_flags, name)) {
            cl.qt_args.push_back(arg);
            continue;
        }
        if (contains(toolkit_valued, name)) {
            // Passed on as typed, dashes included. Without '=' the next argument goes along as a
            // separate element, whatever it starts with: '-style fusion' becomes two entries,
            // '-style=fusion' one.
            cl.qt_args.push_back(arg);
            if (arg.find('=') == std::string::npos) {
                if (i + 1 >= args.size())
                    return fail(fill_text(tr_text("option '%1' needs a value"), {arg}));
                cl.qt_args.push_back(args[++i]);
            }
            continue;
        }
        // The double dash is checked separately because option_name drops it: without this test
        // '-from' would pass as '--from'.
        if (arg.rfind("--", 0) == 0 && contains(convert_valued, name)) {
            const std::size_t eq = arg.find('=');
            std::string value;
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                // A single dash may begin the value, as '--ics -' needs for standard output; two
                // dashes mean that another option follows and the value is missing.
                value = args[++i];
            } else {
                return fail(fill_text(tr_text("option '%1' needs a value"), {arg}));
            }
            if (name == "convert") {
                converting = true;
                // "--convert 9:05 pm": the half of the day as a word of its own.
                if (i + 1 < args.size() && is_half_of_day(args[i + 1]))
                    value += " " + args[++i];
                co.time = value;
                continue;
            }
            // Remembers the first option that needs a command, for the message after the loop. The
            // dashes are put back because name has none: '--from=London' is reported as '--from'.
            if (first_convert_option.empty())
                first_convert_option = "--" + std::string(name);
            if (name == "from") {
                so.from = value;
            } else if (name == "to") {
                // Both are kept because the command is not known yet: '--to Paris --to Oslo'
                // leaves 'Oslo' in to and both cities, in order, in to_list, which a plan takes.
                co.to = value;
                to_list.push_back(value);
            } else if (name == "hours") {
                hours = value;
            } else if (name == "at") {
                meeting.at = value;
                if (i + 1 < args.size() && is_half_of_day(args[i + 1]))
                    meeting.at += " " + args[++i];
            } else if (name == "for") {
                meeting.length = value;
            } else if (name == "ics") {
                meeting.ics = value;
            } else if (name == "date") {
                so.date = value;
            } else {
                // --data is the one name of convert_valued without a test above. A name added to
                // that list needs its own branch before this one, or its value would land in
                // data_dir.
                so.data_dir = value;
            }
            continue;
        }
        if (arg == "--plan") {
            planning = true;
            continue;
        }
        if (arg == "--clocks") {
            clocks = true;
            // An optional time, and its half of the day as a word of its own.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                // The time may be left out, so an option after --clocks must not be swallowed:
                // '--clocks --24' leaves clocks_time empty, '--clocks 9:00 pm' stores '9:00 pm'.
                cl.clocks_time = args[++i];
                if (i + 1 < args.size() && is_half_of_day(args[i + 1]))
                    cl.clocks_time += " " + args[++i];
            }
            continue;
        }
        if (contains(convert_flags, arg)) {
            if (first_convert_option.empty())
                first_convert_option = arg;
            if (arg == "--all") {
                co.all = true;
            } else if (arg == "--json") {
                so.json = true;
            } else if (arg == "--12" || arg == "--24") {
                // One value covers the pair, so the later of --12 and --24 wins; with neither it
                // stays empty, and open_session asks the locale.
                so.hrs24 = arg == "--24";
            } else {
                so.exact_dst = arg == "--exact-dst";
            }
            continue;
        }
        return fail(fill_text(tr_text("unknown option '%1'"), {arg}));
    }
    // Each command's block returns, so the checks below it concern the commands that are left.
    // --clocks comes first to name its own conflicts: otherwise '--clocks --hours 9-17' would be
    // told that --hours needs --plan.
    if (clocks) {
        if (converting || planning)
            return fail(tr_text("--clocks cannot be given with --convert or --plan"));
        if (!cl.qt_args.empty())
            return fail(
                fill_text(tr_text("option '%1' is the window's; --clocks opens none"), {cl.qt_args.front()}));
        if (!so.from.empty() || !co.to.empty() || co.all || !hours.empty())
            return fail(
                tr_text("--clocks shows the pinned clocks beside the home city: it takes no --from, --to, "
                        "--all or --hours"));
        cl.convert = {};
        cl.what = command_line::action::clocks;
        return cl;
    }
    if (converting && planning)
        return fail(tr_text("--convert and --plan cannot be given together"));
    if (!hours.empty() && !planning)
        return fail(tr_text("option '--hours' needs --plan"));
    if ((!meeting.at.empty() || !meeting.length.empty() || !meeting.ics.empty()) && !planning)
        return fail(tr_text("options '--at', '--for' and '--ics' need --plan"));
    if (!meeting.ics.empty() && meeting.at.empty())
        return fail(tr_text("--ics needs --at TIME, the meeting's start at the --from city"));
    // Together with the two checks above, this makes --at and --ics come as a pair or not at all,
    // and allows --for just beside them.
    if (meeting.ics.empty() && (!meeting.at.empty() || !meeting.length.empty()))
        return fail(tr_text("--at and --for need --ics FILE, where the meeting goes"));
    if (planning) {
        if (!cl.qt_args.empty())
            return fail(
                fill_text(tr_text("option '%1' is the window's; --plan opens none"), {cl.qt_args.front()}));
        if (co.all)
            return fail(tr_text("--plan takes each city as --to CITY, not --all"));
        if (so.from.empty())
            return fail(tr_text("--plan needs --from CITY"));
        if (to_list.empty())
            return fail(tr_text("--plan needs --to CITY (one or more)"));
        // The values are given by position and must follow the order of plan_options' fields: to,
        // hours, at, length, ics. The last four are strings, so a swap among them would still
        // compile.
        cl.plan = {to_list, hours, meeting.at, meeting.length, meeting.ics};
        // The loop put the last --to into convert as well; the reset leaves the plan's cities in
        // plan alone. co refers to this same object and is blank from here on.
        cl.convert = {};
        cl.what = command_line::action::plan;
        return cl;
    }
    // Without a command the window runs, with what still at its initial value. 'horavia --json'
    // fails instead and names '--json', which has no use without a command.
    if (!converting) {
        if (!first_convert_option.empty())
            return fail(
                fill_text(tr_text("option '%1' needs --convert TIME or --plan"), {first_convert_option}));
        return cl;
    }
    if (!cl.qt_args.empty())
        return fail(
            fill_text(tr_text("option '%1' is the window's; --convert opens none"), {cl.qt_args.front()}));
    // "5pm Tokyo" names its city itself; whether the tail is one, the data tells.
    if (so.from.empty() && read_time_phrase(co.time).phrase.city.empty())
        return fail(tr_text("--convert needs --from CITY"));
    if (co.all && !co.to.empty())
        return fail(tr_text("--convert takes either --to CITY or --all, not both"));
    if (!co.all && co.to.empty())
        return fail(tr_text("--convert needs --to CITY or --all"));
    // For a single city the result's to_list stays empty, so a filled one tells the converter that
    // several were asked for.
    if (to_list.size() > 1)
        co.to_list = to_list;
    cl.what = command_line::action::convert;
    return cl;
}

// Written by hand and not built from the option tables, so an option changed in the parser has to
// be changed here too. Two messages are passed to tr_text separately and joined; the second begins
// with the newline that sets it apart.
std::string help_text() {
    return std::string(
               tr_text("Usage: horavia [OPTION]...\n"
                       "  or:  horavia --convert TIME --from CITY (--to CITY | --all) [OPTION]...\n"
                       "  or:  horavia --plan --from CITY --to CITY [--to CITY]... [OPTION]...\n"
                       "A desktop world clock: a world map with city markers and two clocks, Here\n"
                       "(your home city) and There (the city under the mouse pointer).\n"
                       "\n"
                       "  -h, --help       show this help and exit\n"
                       "  -V, --version    show the version and exit\n"
                       "\n"
                       "The toolkit's own options (-platform NAME, -display NAME, -style NAME, ...)\n"
                       "are passed on to it.\n"
                       "\n"
                       "Converting a time, with the window's cities and rules, opens no window and\n"
                       "writes no file:\n"
                       "  --convert TIME     the time at the --from city: now, H:MM or HH:MM on a\n"
                       "                     24-hour clock, a bare hour (9, 21), or with am or pm\n"
                       "                     (9:05am, \"9:05 pm\", 9am), or in words: \"tomorrow 3pm\",\n"
                       "                     \"9am next friday\", \"in 2 hours\", 2027-03-10T16:00Z; a\n"
                       "                     city at its end is the --from city (\"5pm Tokyo\")\n"
                       "  --from CITY        the city whose time TIME is\n"
                       "  --to CITY          the city to convert it to\n"
                       "  --all              convert it to every city, one line each, in list order\n"
                       "  --date DATE        the date at the --from city: DAY-MONTH (its next\n"
                       "                     occurrence, today included), DAY-MONTH-YEAR or\n"
                       "                     YEAR-MONTH-DAY (25-10, 2026-10-25), or today, tomorrow,\n"
                       "                     yesterday, friday, next friday; default today there\n"
                       "  --12, --24         12-hour (9:00 am) or 24-hour (09:00) times; default the\n"
                       "                     locale's, as in the window\n"
                       "  --exact-dst        daylight saving from the system's time-zone database\n"
                       "  --fixed-dst        daylight saving from the last Sunday of March to the last\n"
                       "                     Sunday of October; default as Options, Exact Daylight\n"
                       "                     Saving was left in the window\n"
                       "  --data DIR         read country.dat, zones.dat, city.dat, zones.tz and\n"
                       "                     Horavia.ini from DIR\n"
                       "  --json             print the answer as one JSON object (keys in the man page)\n"
                       "A CITY is found by a few characters of its name, zone or country, accents,\n"
                       "case and punctuation optional; a city's whole name picks it alone, and\n"
                       "\"NAME, COUNTRY\" keeps the cities of that country. It prints\n"
                       "  09:00 London = 18:00 Tokyo, Sun 25 Oct 2026, Today (Sunday); daylight saving: ...\n"
                       "with the date at the --from city and the day and weekday at the --to city.\n"
                       "Examples:\n"
                       "  horavia --convert 9:00 --from London --to Tokyo --date 25-10\n"
                       "  horavia --convert \"6:30 pm\" --from \"new york\" --to sydney --24\n"
                       "  horavia --convert 23:30 --from Honolulu --all\n"
                       "\n"
                       "Planning a meeting prints every hour of one day at the --from city beside the\n"
                       "same moment at each --to city, marked working, waking (07:00-22:00) or night\n"
                       "there, and the hours in which all are working, or else the best hour:\n"
                       "  --plan             plan the day instead of converting a time\n"
                       "  --to CITY          each city beside the --from city; give it once per city\n"
                       "  --date DATE        the day at the --from city: DAY-MONTH (next occurrence),\n"
                       "                     DAY-MONTH-YEAR or YEAR-MONTH-DAY (25-10, 2026-10-25)\n"
                       "  --hours FROM-TO    working hours on Monday to Friday (9-17, 8:30-17:30);\n"
                       "                     default 8-18\n"
                       "  --at TIME          with --ics: the meeting's start at the --from city\n"
                       "  --for LENGTH       with --ics: how long it lasts (30m, 90, 1h30m); default 1h\n"
                       "  --ics FILE         write the meeting as an iCalendar event to FILE (\"-\":\n"
                       "                     standard output) instead of printing the day\n"
                       "--12, --24, --exact-dst, --fixed-dst, --data and --json work as for --convert.\n"
                       "A \"*\" marks daylight saving, -1 and +1 the day before or after. Example:\n"
                       "  horavia --plan --from London --to \"new york\" --to Tokyo --date 2026-03-20\n"
                       "\n"
                       "Exit status: 0 on success, 1 when a data file cannot be read or the result\n"
                       "cannot be written, 2 for a wrong command line, time, date or city.\n"
                       "\n"
                       "Files: the city list \"city.dat\" and the settings \"Horavia.ini\" live beside\n"
                       "the program when its folder is writable, otherwise in\n"
                       "$XDG_DATA_HOME/horavia/ and $XDG_CONFIG_HOME/horavia/.\n")) +
           tr_text("\n"
                   "The World Clocks: horavia --clocks [TIME] [OPTION]... prints the clocks pinned\n"
                   "in the window, at the moment the home city's clock shows TIME (default now)\n"
                   "on --date (default today there), one line each after the home city's, with\n"
                   "the day there and the UTC offset in effect. TIME, --date, --12, --24,\n"
                   "--exact-dst, --fixed-dst and --data work as for --convert; the clocks are\n"
                   "read from clocks.tsv beside city.dat. Example:\n"
                   "  horavia --clocks 9:00 --date 2027-01-04\n");
}

std::string version_text() {
    return std::string("horavia ") + program_version + "\n" +
           tr_text("Copyright (C) 2026 the Horavia developers.\n"
                   "License MIT: see the LICENSE file. This is free software: you are free to\n"
                   "change and redistribute it. There is NO WARRANTY, to the extent permitted by law.\n");
}

// Expects the error without the program's name, as parse_command_line leaves it: "unknown option
// '--bogus'" becomes "horavia: unknown option '--bogus'", with the hint on a second line.
std::string usage_error_text(const std::string& error) {
    return fill_text(tr_text("horavia: %1\nTry 'horavia --help' for more information.\n"), {error});
}

} // namespace horavia
