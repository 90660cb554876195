// `horavia --convert` from the command line to its printed line, on a small
// fixture whose zones make each case plain (tests/data/convert): the clock is
// injected, at 15 June 2025, a Sunday, so the fixed rule's window is 30 March
// to 26 October.

#include "cli/commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/command_session.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

using testing::fake_world;
using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

// Ends in a slash, as the file names are appended directly. The macro has to expand to a string
// literal, or it would not join with the text after it. Tests that only read use this folder
// itself; those that change a file work on a copy.
const std::string fixture_dir = HORAVIA_TEST_DATA_DIR "/convert/";

// What a shell would see of one run: exit status and the two output streams, kept apart so that a
// test can demand that one of them is empty. The status of -1 stands until `run_command` has
// returned.
struct run_result {
    int status = -1;
    std::string out;
    std::string err;
};

// The command line as typed, with "--data DIR" added when `data_dir` is given.
run_result run(std::vector<std::string> args, const std::string& data_dir, fake_world& w) {
    // An empty folder name leaves the arguments as they are. Otherwise the pair goes at the end,
    // so the arguments passed in must not finish with an option still waiting for its value.
    if (!data_dir.empty()) {
        args.push_back("--data");
        args.push_back(data_dir);
    }
    const command_line cl = parse_command_line(args);
    // EXPECT, since ASSERT can only be used in a function that returns nothing. A line the parser
    // refuses is recorded as a failure with its message, and the run still goes on.
    EXPECT_EQ(cl.what, command_line::action::convert) << cl.error;
    string_writer out;
    string_writer err;
    run_result r;
    // The folders come from the parsed line through the real probe of the file system. `/nowhere`
    // takes the place of the program's folder, so no data beside the test program is picked up.
    // Clock and locale are the fakes in `w`, which the caller must have set up by now.
    r.status = run_command(cl, command_paths(cl.session.data_dir, "/nowhere", system_path_probe()), w.clock,
                           w.locale, out, err);
    r.out = out.text();
    r.err = err.text();
    return r;
}

// A copy of the fixture that a test may change.
std::string copy_of_fixture(const temp_dir& dir) {
    // These four files are the whole copy. It has no `Horavia.ini` and no `city.tz`; tests that
    // need one write it themselves. A file added to the fixture reaches the copies only when it is
    // named here as well.
    for (const char* name : {"country.dat", "zones.dat", "city.dat", "zones.tz"})
        write_bytes(dir.file(name), read_bytes(fixture_dir + name));
    return dir.dir();
}

// A settings file that names no rule: the fixed one, as a user's file without the key keeps.
constexpr const char* no_rule_named = "[Params]\r\nHints=1\r\n";

// One accepted conversion and its output. The fields with defaults come last, so most rows stop
// after `out`; a row that expects a notice on standard error has to spell out the settings and the
// locale before it.
struct convert_case {
    const char* name;
    // Begins with the time itself, because the test puts `--convert` in front.
    std::vector<std::string> args;
    // Without the final newline, which the test adds. Standard output must hold this line and
    // nothing else.
    const char* out;
    // The default matters to the result: with null no file is written and the exact rule applies,
    // which turns Sydney on 30 March from 21:00 into 22:00.
    const char* settings = no_rule_named; // "Horavia.ini" beside the data; null for none
    // Decides between the 12-hour and the 24-hour form when the line has neither `--12` nor
    // `--24`.
    bool locale_24 = false;
    const char* err = ""; // what standard error should say
};

class convert_test : public ::testing::TestWithParam<convert_case> {};

// Each row gets its own folder, so the settings of one row cannot reach the next. The settings
// file has to be in place before `run`, which reads the folder. Clock and locale are set for the
// same reason: they are what the command reads instead of the computer's own.
TEST_P(convert_test, prints_the_line_the_window_would_show) {
    const convert_case& c = GetParam();
    temp_dir dir;
    const std::string data = copy_of_fixture(dir);
    if (c.settings)
        write_bytes(dir.file("Horavia.ini"), c.settings);
    fake_world w;
    // Year, month, day, hour, minute, second. The rows without a day in them take this date, and
    // words such as `tomorrow` count from it.
    w.clock.time = {2025, 6, 15, 9, 0, 0};
    w.locale.hrs24 = c.locale_24;
    std::vector<std::string> args = {"--convert"};
    // The row's first word lands right behind `--convert` and becomes its value; a second word
    // such as `pm` is then joined to it by the parser.
    args.insert(args.end(), c.args.begin(), c.args.end());
    const run_result r = run(args, data, w);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, std::string(c.out) + "\n");
    EXPECT_EQ(r.status, exit_converted);
}

// The counterpart of `no_rule_named`: the settings file asks for the exact rule, which
// `--fixed-dst` on the command line still overrides.
constexpr const char* exact_on = "[Params]\r\nExact DST=1\r\n";
// Under the exact rule a time the clocks skip is said with both readings.
constexpr const char* gap_notice =
    "horavia: 02:30 does not exist at New York on Sun 9 Mar 2025 (the clocks go forward from UTC-5 to "
    "UTC-4): "
    "taken as 03:30 UTC-4 (07:30 UTC); the other reading is 01:30 UTC-5 (06:30 UTC)\n";

// The printed date belongs to the first city, the day word and its weekday to the second: 20:00 in
// London on Sunday is 19:00 UTC, so Tokyo has 04:00 on Monday. The fixed window includes 30 March
// and ends before 26 October; Sydney has daylight saving outside it. On the gap day both rules
// print 07:30 for London, since 02:30 at UTC-5 and 03:30 at UTC-4 are both 07:30 UTC. Only the New
// York yes or no and the notice tell the rules apart.
INSTANTIATE_TEST_SUITE_P(
    cases, convert_test,
    ::testing::Values(
        convert_case{"east_in_summer",
                     {"9:00", "--from", "London", "--to", "Tokyo", "--24"},
                     "09:00 London = 17:00 Tokyo, Sun 15 Jun 2025, Today (Sunday); daylight saving: London "
                     "yes, Tokyo no"},
        convert_case{"east_past_midnight",
                     {"20:00", "--from", "London", "--to", "Tokyo", "--24"},
                     "20:00 London = 04:00 Tokyo, Sun 15 Jun 2025, Tomorrow (Monday); daylight saving: "
                     "London yes, Tokyo no"},
        // London's daylight saving is decided on its own date, the day before.
        convert_case{"west_before_midnight",
                     {"03:00", "--from", "Tokyo", "--to", "London", "--24"},
                     "03:00 Tokyo = 19:00 London, Sun 15 Jun 2025, Yesterday (Saturday); daylight saving: "
                     "Tokyo no, London yes"},
        convert_case{"date_line_eastwards",
                     {"9:00", "--from", "Honolulu", "--to", "Kiritimati", "--24"},
                     "09:00 Honolulu = 09:00 Kiritimati, Sun 15 Jun 2025, Tomorrow (Monday); daylight "
                     "saving: Honolulu no, "
                     "Kiritimati no"},
        convert_case{"date_line_westwards",
                     {"9:00", "--from", "Kiritimati", "--to", "Honolulu", "--24"},
                     "09:00 Kiritimati = 09:00 Honolulu, Sun 15 Jun 2025, Yesterday (Saturday); daylight "
                     "saving: Kiritimati no, "
                     "Honolulu no"},
        // The weekday is that of the given date's next day, not today's.
        convert_case{"date_line_into_the_new_year",
                     {"23:00", "--from", "Honolulu", "--to", "Kiritimati", "--24", "--date", "31-12"},
                     "23:00 Honolulu = 23:00 Kiritimati, Wed 31 Dec 2025, Tomorrow (Thursday); daylight "
                     "saving: Honolulu no, "
                     "Kiritimati no"},
        convert_case{"day_before_the_window",
                     {"12:00", "--from", "London", "--to", "Tokyo", "--24", "--date", "29-03-2025"},
                     "12:00 London = 21:00 Tokyo, Sat 29 Mar 2025, Today (Saturday); daylight saving: London "
                     "no, Tokyo no"},
        convert_case{"first_day_of_the_window",
                     {"12:00", "--from", "London", "--to", "Tokyo", "--24", "--date", "30-03-2025"},
                     "12:00 London = 20:00 Tokyo, Sun 30 Mar 2025, Today (Sunday); daylight saving: London "
                     "yes, Tokyo no"},
        convert_case{"last_day_of_the_window",
                     {"12:00", "--from", "London", "--to", "Tokyo", "--24", "--date", "25-10"},
                     "12:00 London = 20:00 Tokyo, Sat 25 Oct 2025, Today (Saturday); daylight saving: London "
                     "yes, Tokyo no"},
        convert_case{"first_day_after_the_window",
                     {"12:00", "--from", "London", "--to", "Tokyo", "--24", "--date", "26-10"},
                     "12:00 London = 21:00 Tokyo, Sun 26 Oct 2025, Today (Sunday); daylight saving: London "
                     "no, Tokyo no"},
        convert_case{"south_before_the_window",
                     {"12:00", "--from", "London", "--to", "Sydney", "--24", "--date", "29-03-2025"},
                     "12:00 London = 23:00 Sydney, Sat 29 Mar 2025, Today (Saturday); daylight saving: "
                     "London no, Sydney yes"},
        convert_case{"south_inside_the_window",
                     {"12:00", "--from", "London", "--to", "Sydney", "--24", "--date", "30-03-2025"},
                     "12:00 London = 21:00 Sydney, Sun 30 Mar 2025, Today (Sunday); daylight saving: London "
                     "yes, Sydney no"},
        // No settings file: the rule of a new user, the exact one, as the window's first start takes it.
        convert_case{"no_settings_file_takes_the_exact_rule",
                     {"12:00", "--from", "London", "--to", "Sydney", "--24", "--date", "30-03-2025"},
                     "12:00 London = 22:00 Sydney, Sun 30 Mar 2025, Today (Sunday); daylight saving: London "
                     "yes, Sydney yes",
                     nullptr},
        // 23:00 on 29 March in London is already 30 March in Sydney, inside the window.
        convert_case{"south_on_its_own_date",
                     {"23:00", "--from", "London", "--to", "Sydney", "--24", "--date", "29-03-2025"},
                     "23:00 London = 09:00 Sydney, Sat 29 Mar 2025, Tomorrow (Sunday); daylight saving: "
                     "London no, Sydney no"},
        // 02:30 on 9 March 2025 does not exist in New York: the exact rule reads it as 03:30 summer time.
        convert_case{
            "exact_rule_on_the_gap_day",
            {"2:30", "--from", "New York", "--to", "London", "--24", "--date", "09-03-2025", "--exact-dst"},
            "02:30 New York = 07:30 London, Sun 9 Mar 2025, Today (Sunday); daylight saving: New York yes, "
            "London no",
            nullptr,
            false,
            gap_notice},
        convert_case{
            "fixed_rule_on_the_gap_day",
            {"2:30", "--from", "New York", "--to", "London", "--24", "--date", "09-03-2025", "--fixed-dst"},
            "02:30 New York = 07:30 London, Sun 9 Mar 2025, Today (Sunday); daylight saving: New York no, "
            "London no"},
        convert_case{"settings_choose_the_exact_rule",
                     {"2:30", "--from", "New York", "--to", "London", "--24", "--date", "09-03-2025"},
                     "02:30 New York = 07:30 London, Sun 9 Mar 2025, Today (Sunday); daylight saving: New "
                     "York yes, London no",
                     exact_on,
                     false,
                     gap_notice},
        convert_case{
            "fixed_dst_overrides_the_settings",
            {"2:30", "--from", "New York", "--to", "London", "--24", "--date", "09-03-2025", "--fixed-dst"},
            "02:30 New York = 07:30 London, Sun 9 Mar 2025, Today (Sunday); daylight saving: New York no, "
            "London no",
            exact_on},
        convert_case{"twelve_hour_form",
                     {"9:00", "--from", "London", "--to", "Tokyo", "--12"},
                     "9:00 am London = 5:00 pm Tokyo, Sun 15 Jun 2025, Today (Sunday); daylight saving: "
                     "London yes, Tokyo no"},
        convert_case{"twelve_hour_midnight",
                     {"12:30am", "--from", "London", "--to", "Tokyo", "--12"},
                     "12:30 am London = 8:30 am Tokyo, Sun 15 Jun 2025, Today (Sunday); daylight saving: "
                     "London yes, Tokyo no"},
        convert_case{"twelve_hour_noon",
                     {"12:00 PM", "--from", "London", "--to", "Tokyo"},
                     "12:00 pm London = 8:00 pm Tokyo, Sun 15 Jun 2025, Today (Sunday); daylight saving: "
                     "London yes, Tokyo no"},
        convert_case{"pm_as_a_word_of_its_own_in_24_hour_form",
                     {"9:05", "pm", "--from", "London", "--to", "Tokyo", "--24"},
                     "21:05 London = 05:05 Tokyo, Sun 15 Jun 2025, Tomorrow (Monday); daylight saving: "
                     "London yes, Tokyo no"},
        convert_case{"locale_chooses_24_hours",
                     {"9:00", "--from", "London", "--to", "Tokyo"},
                     "09:00 London = 17:00 Tokyo, Sun 15 Jun 2025, Today (Sunday); daylight saving: London "
                     "yes, Tokyo no",
                     nullptr,
                     true},
        convert_case{"twelve_overrides_the_locale",
                     {"9:00", "--from", "London", "--to", "Tokyo", "--12"},
                     "9:00 am London = 5:00 pm Tokyo, Sun 15 Jun 2025, Today (Sunday); daylight saving: "
                     "London yes, Tokyo no",
                     nullptr,
                     true},
        // "london" is in Dublin's and York's zone name too; "york" in New York's name.
        convert_case{"whole_name_wins_in_any_case",
                     {"9:00", "--from", "LONDON", "--to", "york", "--24"},
                     "09:00 London = 09:00 York, Sun 15 Jun 2025, Today (Sunday); daylight saving: London "
                     "yes, York yes"},
        convert_case{
            "part_of_a_country_name",
            {"9:00", "--from", "irel", "--to", "kirib", "--24"},
            "09:00 Dublin = 22:00 Kiritimati, Sun 15 Jun 2025, Today (Sunday); daylight saving: Dublin yes, "
            "Kiritimati no"},
        convert_case{"name_beyond_ascii_printed_as_utf8",
                     {"9:00", "--from", "bogot\xc3\xa1", "--to", "London", "--24"},
                     "09:00 Bogot\xc3\xa1 = 15:00 London, Sun 15 Jun 2025, Today (Sunday); daylight saving: "
                     "Bogot\xc3\xa1 no, "
                     "London yes"}),
    [](const auto& row) { return std::string(row.param.name); });

// Times in words, read at the --from city on Sunday 15 June 2025 at 09:00.
INSTANTIATE_TEST_SUITE_P(
    phrases, convert_test,
    ::testing::Values(
        convert_case{"tomorrow_3pm",
                     {"tomorrow 3pm", "--from", "London", "--to", "Tokyo", "--24"},
                     "15:00 London = 23:00 Tokyo, Mon 16 Jun 2025, Today (Monday); daylight saving: London "
                     "yes, Tokyo no"},
        convert_case{"3pm_tomorrow_across_midnight",
                     {"8pm tomorrow", "--from", "London", "--to", "Tokyo", "--24"},
                     "20:00 London = 04:00 Tokyo, Mon 16 Jun 2025, Tomorrow (Tuesday); daylight saving: "
                     "London yes, Tokyo no"},
        convert_case{
            "city_in_the_phrase",
            {"5pm Tokyo", "--to", "London", "--24"},
            "17:00 Tokyo = 09:00 London, Sun 15 Jun 2025, Today (Sunday); daylight saving: Tokyo no, "
            "London yes"},
        convert_case{"next_friday",
                     {"next friday 9:30 pm", "--from", "London", "--to", "Tokyo", "--24"},
                     "21:30 London = 05:30 Tokyo, Fri 20 Jun 2025, Tomorrow (Saturday); daylight saving: "
                     "London yes, Tokyo no"},
        convert_case{"bare_time_on_a_date_in_words",
                     {"noon", "--from", "London", "--to", "Tokyo", "--24", "--date", "yesterday"},
                     "12:00 London = 20:00 Tokyo, Sat 14 Jun 2025, Today (Saturday); daylight saving: London "
                     "yes, Tokyo no"},
        convert_case{"in_hours_from_now",
                     {"in 16 hours", "--from", "London", "--to", "Tokyo", "--24"},
                     "01:00 London = 09:00 Tokyo, Mon 16 Jun 2025, Today (Monday); daylight saving: London "
                     "yes, Tokyo no"},
        // 16:00 UTC is 17:00 in London's summer.
        convert_case{"instant_with_z",
                     {"2025-06-20T16:00Z", "--from", "London", "--to", "Tokyo", "--24"},
                     "17:00 London = 01:00 Tokyo, Fri 20 Jun 2025, Tomorrow (Saturday); daylight saving: "
                     "London yes, Tokyo no"},
        // New York's clocks go back on 2 November 2025: 01:30 comes twice.
        convert_case{
            "repeated_time",
            {"2025-11-02 1:30", "--from", "New York", "--to", "London", "--24", "--exact-dst"},
            "01:30 New York = 05:30 London, Sun 2 Nov 2025, Today (Sunday); daylight saving: New York "
            "yes, London no",
            nullptr,
            false,
            "horavia: 01:30 comes twice at New York on Sun 2 Nov 2025 (the clocks go back from UTC-4 "
            "to UTC-5): taken as 01:30 UTC-4 (05:30 UTC), the first; the other reading is 01:30 UTC-5 "
            "(06:30 UTC)\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// One conversion that parses but cannot be carried out. Unlike in `convert_case`, `args` is the
// whole line and starts with `--convert`.
struct refusal_case {
    const char* name;
    std::vector<std::string> args;
    // All of standard error, with the program's name in front and the newline at the end. For an
    // ambiguous city that includes the list of matches.
    const char* err;
};

class convert_refusal_test : public ::testing::TestWithParam<refusal_case> {};

// The helper `run` expects the parser to accept the line, so these refusals come from
// `run_command`, where times, days and cities are looked up. Mistakes in the options themselves
// belong to the parser's own tests.
TEST_P(convert_refusal_test, says_why_and_exits_2) {
    const refusal_case& c = GetParam();
    fake_world w;
    w.clock.time = {2025, 6, 15, 9, 0, 0};
    // The fixture is read in place here, without a copy.
    const run_result r = run(c.args, fixture_dir, w);
    EXPECT_EQ(r.err, c.err);
    // A refused conversion prints no partial line.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, exit_bad_input);
}

// The messages quote the text as typed and, for a city, the option it came from. Even a whole name
// is refused when two cities carry it, as with Springfield, and the list tells them apart by zone.
// A tail that matches no city is treated as a day word, so `5pm Atlantis` complains about a day.
// Anything named twice is refused instead of one being preferred: a city in the time and in
// `--from`, a day in the time and in `--date`. 29 February fails because 2025 has 365 days.
INSTANTIATE_TEST_SUITE_P(
    cases, convert_refusal_test,
    ::testing::Values(
        refusal_case{"hour_25",
                     {"--convert", "25:00", "--from", "London", "--to", "Tokyo"},
                     "horavia: '25:00' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, "
                     "21), or 1:00 to 12:59 or an hour with am or pm\n"},
        refusal_case{"31_february",
                     {"--convert", "9:00", "--from", "London", "--to", "Tokyo", "--date", "31-02"},
                     "horavia: '31-02' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or "
                     "YEAR-MONTH-DAY, as 10-3, 10-3-2027 or 2027-03-10\n"},
        refusal_case{
            "29_february_of_a_common_year",
            {"--convert", "9:00", "--from", "London", "--to", "Tokyo", "--date", "29-02-2025"},
            "horavia: '29-02-2025' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or "
            "YEAR-MONTH-DAY, as 10-3, 10-3-2027 or 2027-03-10\n"},
        refusal_case{"unknown_city",
                     {"--convert", "9:00", "--from", "London", "--to", "Atlantis"},
                     "horavia: no city matches 'Atlantis' (--to)\n"},
        refusal_case{
            "ambiguous_city",
            {"--convert", "9:00", "--from", "new", "--to", "Tokyo"},
            "horavia: 'new' (--from) matches 2 cities; name one of them exactly or type more of it:\n"
            "  New York, (UTC-05:00) Eastern Time, United States\n"
            "  Newark, (UTC-05:00) Eastern Time, United States\n"},
        refusal_case{"two_cities_of_one_name",
                     {"--convert", "9:00", "--from", "London", "--to", "springfield"},
                     "horavia: 'springfield' (--to) matches 2 cities; name one of them exactly or type more "
                     "of it:\n"
                     "  Springfield, (UTC-06:00) Central Time, United States\n"
                     "  Springfield, (UTC-05:00) Eastern Time, United States\n"},
        refusal_case{"misspelt_day_word",
                     {"--convert", "nxt friday", "--from", "London", "--to", "Tokyo"},
                     "horavia: 'nxt' in 'nxt friday' is no day word\n"},
        refusal_case{"no_time_but_a_city_s_letters",
                     {"--convert", "x", "--from", "London", "--to", "Tokyo"},
                     "horavia: 'x' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), "
                     "or 1:00 to 12:59 or an hour with am or pm\n"},
        refusal_case{"a_city_for_the_time",
                     {"--convert", "Tokyo", "--to", "London"},
                     "horavia: 'Tokyo' is no time: use now, H:MM or HH:MM from 0:00 to 23:59, an hour (9, "
                     "21), or 1:00 to 12:59 or an hour with am or pm\n"},
        refusal_case{"tail_that_is_no_city",
                     {"--convert", "5pm Atlantis", "--to", "Tokyo"},
                     "horavia: 'Atlantis' in '5pm Atlantis' is no day word\n"},
        refusal_case{"city_named_twice",
                     {"--convert", "5pm Tokyo", "--from", "London", "--to", "Sydney"},
                     "horavia: 'Tokyo' and --from 'London' both name the city: give one\n"},
        refusal_case{"day_named_twice",
                     {"--convert", "tomorrow 9", "--from", "London", "--to", "Tokyo", "--date", "20-06"},
                     "horavia: 'tomorrow' in 'tomorrow 9' and --date both name the day: give one\n"},
        refusal_case{"instant_with_a_date",
                     {"--convert", "in 2 hours", "--from", "London", "--to", "Tokyo", "--date", "20-06"},
                     "horavia: 'in 2 hours' names its moment itself: give it without --date\n"},
        refusal_case{
            "time_in_the_date",
            {"--convert", "9", "--from", "London", "--to", "Tokyo", "--date", "tomorrow 3pm"},
            "horavia: 'tomorrow 3pm' is no day alone: --date takes a day, the time goes elsewhere\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// York stands in the London zone row; "city.tz" gives it a zone of its own
// (line 7, York being city 6), which only the exact rule reads.
struct own_zone_convert_case {
    const char* name;
    // The full contents of `city.tz`. A city is found by its line alone, so the blank lines before
    // a name count.
    std::string city_tz;
    // Put on the command line as it stands, so it must be one of the two options that choose the
    // rule.
    const char* rule;
    const char* out;
};

class convert_own_zone_test : public ::testing::TestWithParam<own_zone_convert_case> {};

// Standard error must stay empty in each row, so a short or damaged `city.tz` is passed over
// without a notice.
TEST_P(convert_own_zone_test, the_exact_rule_takes_a_city_s_own_zone) {
    const own_zone_convert_case& c = GetParam();
    temp_dir dir;
    const std::string data = copy_of_fixture(dir);
    // The copy has no `city.tz` of its own; this adds one next to the city list.
    write_bytes(dir.file("city.tz"), c.city_tz);
    // Kept from before the run, to show afterwards that the conversion left the city list as it
    // was.
    const std::string city_dat = read_bytes(dir.file("city.dat"));
    fake_world w;
    w.clock.time = {2025, 6, 15, 9, 0, 0};
    const run_result r =
        run({"--convert", "12:00", "--from", "London", "--to", "York", "--24", c.rule}, data, w);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string(c.out) + "\n");
    EXPECT_EQ(read_bytes(dir.file("city.dat")), city_dat);
    EXPECT_EQ(read_bytes(dir.file("city.tz")), c.city_tz);
}

const std::string york_line = "\r\n\r\n\r\n\r\n\r\n\r\n";

// With New York's zone, York's clock shows 07:00 when London has 12:00, since that is 11:00 UTC
// and New York is at UTC-4. The other rows print 12:00 for different reasons: the fixed rule does
// not read the file, the shorter file ends after Tokyo's line, and the damaged line holds no zone
// name. In each case York keeps the zone of its table row.
INSTANTIATE_TEST_SUITE_P(
    cases, convert_own_zone_test,
    ::testing::Values(own_zone_convert_case{"own_zone", york_line + "America/New_York\r\n", "--exact-dst",
                                            "12:00 London = 07:00 York, Sun 15 Jun 2025, Today (Sunday); "
                                            "daylight saving: London yes, York yes"},
                      own_zone_convert_case{"fixed_rule_ignores_it", york_line + "America/New_York\r\n",
                                            "--fixed-dst",
                                            "12:00 London = 12:00 York, Sun 15 Jun 2025, Today (Sunday); "
                                            "daylight saving: London yes, York yes"},
                      own_zone_convert_case{"shorter_file", "\r\nAsia/Tokyo\r\n", "--exact-dst",
                                            "12:00 London = 12:00 York, Sun 15 Jun 2025, Today (Sunday); "
                                            "daylight saving: London yes, York yes"},
                      own_zone_convert_case{"damaged_line", york_line + "\xff\x01Mars\r\n", "--exact-dst",
                                            "12:00 London = 12:00 York, Sun 15 Jun 2025, Today (Sunday); "
                                            "daylight saving: London yes, York yes"}),
    [](const auto& row) { return std::string(row.param.name); });

// The source city gets a line too, Tokyo against itself. 09:00 there is 00:00 UTC on Sunday, so
// the cities west of Greenwich are still on Saturday. Honolulu and Kiritimati both show 14:00, a
// full day apart, and only the day word separates them. The two Springfields, which are ambiguous
// as a `--to`, simply appear as two lines at 19:00 and 20:00.
TEST(convert_all, prints_one_line_per_city_in_table_order) {
    fake_world w;
    w.clock.time = {2025, 6, 15, 9, 0, 0};
    const run_result r = run({"--convert", "9:00", "--from", "Tokyo", "--all", "--24"}, fixture_dir, w);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, exit_converted);
    // The part the lines share, as daylight saving is stated for Tokyo first and for the other
    // city after it.
    const std::string dst = "; daylight saving: Tokyo no, ";
    EXPECT_EQ(
        r.out,
        "09:00 Tokyo = 01:00 London, Sun 15 Jun 2025, Today (Sunday)" + dst + "London yes\n" +
            "09:00 Tokyo = 09:00 Tokyo, Sun 15 Jun 2025, Today (Sunday)" + dst + "Tokyo no\n" +
            "09:00 Tokyo = 14:00 Honolulu, Sun 15 Jun 2025, Yesterday (Saturday)" + dst + "Honolulu no\n" +
            "09:00 Tokyo = 14:00 Kiritimati, Sun 15 Jun 2025, Today (Sunday)" + dst + "Kiritimati no\n" +
            "09:00 Tokyo = 10:00 Sydney, Sun 15 Jun 2025, Today (Sunday)" + dst + "Sydney no\n" +
            "09:00 Tokyo = 20:00 New York, Sun 15 Jun 2025, Yesterday (Saturday)" + dst + "New York yes\n" +
            "09:00 Tokyo = 01:00 York, Sun 15 Jun 2025, Today (Sunday)" + dst + "York yes\n" +
            "09:00 Tokyo = 20:00 Newark, Sun 15 Jun 2025, Yesterday (Saturday)" + dst + "Newark yes\n" +
            "09:00 Tokyo = 19:00 Bogot\xc3\xa1, Sun 15 Jun 2025, Yesterday (Saturday)" + dst +
            "Bogot\xc3\xa1 no\n" + "09:00 Tokyo = 01:00 Dublin, Sun 15 Jun 2025, Today (Sunday)" + dst +
            "Dublin yes\n" + "09:00 Tokyo = 19:00 Springfield, Sun 15 Jun 2025, Yesterday (Saturday)" + dst +
            "Springfield yes\n" + "09:00 Tokyo = 20:00 Springfield, Sun 15 Jun 2025, Yesterday (Saturday)" +
            dst + "Springfield yes\n");
}

// One way to spoil a single data file in an otherwise whole copy, and the error expected for it.
struct damage_case {
    const char* name;
    const char* file;    // replaced or, with content null, removed
    const char* content; // null: the file is missing
    const char* err;     // after "horavia: " and the file's path
};

class convert_data_error_test : public ::testing::TestWithParam<damage_case> {};

// A data error differs from a refused request: it has an exit status of its own and names the file
// by its full path. The line is the same good one in each row, so the damaged file is the sole
// cause.
TEST_P(convert_data_error_test, names_the_file_and_its_error_and_exits_1) {
    const damage_case& c = GetParam();
    temp_dir dir;
    const std::string data = copy_of_fixture(dir);
    // Null and an empty string differ here: null removes the file, while an empty string would
    // leave an empty one.
    if (c.content) {
        write_bytes(dir.file(c.file), c.content);
    } else {
        std::filesystem::remove(dir.file(c.file));
    }
    // The clock is left as it comes, since no expected text depends on the date.
    fake_world w;
    const run_result r = run({"--convert", "9:00", "--from", "London", "--to", "Tokyo"}, data, w);
    // The path is built with the same call that placed the file, and the whole of standard error
    // is compared, so a second message would fail the test.
    EXPECT_EQ(r.err, "horavia: " + dir.file(c.file) + ": " + c.err + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, exit_data_error);
}

// A record is a line with the name and then a line of numbers. `minus` stands where a zone's
// offset belongs, and `x` is the third number of a city, part of its position. Both give the same
// error text, so the file name in front is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    cases, convert_data_error_test,
    ::testing::Values(damage_case{"countries_missing", "country.dat", nullptr, "File not found"},
                      damage_case{"zone_offset_no_number", "zones.dat", "Zone\r\nminus 2 0\r\n",
                                  "Invalid numeric input"},
                      damage_case{"cities_missing", "city.dat", nullptr, "File not found"},
                      damage_case{"city_position_no_number", "city.dat", "London\r\n0 0 x 5000\r\n",
                                  "Invalid numeric input"}),
    [](const auto& row) { return std::string(row.param.name); });

// `country.dat` is read before the other files, so a missing folder shows up as that file missing.
// The folder is given without a closing slash and the message still has one before the file name.
TEST(convert_data_error, a_folder_that_does_not_exist_is_named_by_its_first_file) {
    fake_world w;
    const run_result r =
        run({"--convert", "9:00", "--from", "London", "--to", "Tokyo"}, "/nonexistent/horavia", w);
    EXPECT_EQ(r.err, "horavia: /nonexistent/horavia/country.dat: File not found\n");
    EXPECT_EQ(r.status, exit_data_error);
}

// Too long a city list is a notice, not a failure: standard error has a line, yet the conversion
// is printed and the status is that of success.
TEST(convert_messages, a_full_city_table_is_reported_on_standard_error_and_still_converts) {
    temp_dir dir;
    const std::string data = copy_of_fixture(dir);
    // Builds 101 cities: London first, then `City 1` to `City 100`. The number lines are
    // identical, so the cities share one zone and the expected times are equal, 09:00 and 09:00.
    // `City 99` is the hundredth entry and must still be found.
    std::string cities;
    for (int i = 0; i < 101; ++i)
        cities += (i == 0 ? std::string("London") : "City " + std::to_string(i)) +
                  "\r\n    0     0     0     0\r\n";
    write_bytes(dir.file("city.dat"), cities);
    // The clock is not set here, so the date in the expected line, 15 June 2025, is the one the
    // fake starts with.
    fake_world w;
    const run_result r = run({"--convert", "9:00", "--from", "London", "--to", "city 99", "--24"}, data, w);
    EXPECT_EQ(r.err, "horavia: Cities limit reached!\n");
    EXPECT_EQ(r.out, "09:00 London = 09:00 City 99, Sun 15 Jun 2025, Today (Sunday); daylight saving: London "
                     "yes, City 99 yes\n");
    EXPECT_EQ(r.status, exit_converted);
}

// Exact daylight saving over a zoneinfo folder ($TZDIR) whose New York file
// is cut short: that zone takes the fixed rule, and standard error says why.
TEST(convert_messages, a_damaged_zone_file_is_named_on_standard_error_and_the_fixed_rule_converts) {
    temp_dir dir;
    const std::string data = copy_of_fixture(dir);
    write_bytes(dir.file("zones.tz"), "Europe/London\r\n\r\n\r\n\r\n\r\nAmerica/New_York\r\n");
    // A small zoneinfo tree of its own, so the damage touches nothing outside the temporary
    // folder.
    const std::string zoneinfo = dir.file("zoneinfo");
    std::filesystem::create_directories(zoneinfo + "/America");
    std::filesystem::create_directories(zoneinfo + "/Europe");
    // Taken from the computer's own zoneinfo, which this test therefore needs; `copy_file` throws
    // when the source is missing. London's file is whole, so New York's is the only one to
    // complain about.
    std::filesystem::copy_file("/usr/share/zoneinfo/Europe/London", zoneinfo + "/Europe/London");
    const std::string new_york = read_bytes("/usr/share/zoneinfo/America/New_York");
    // A zone file opens with a header of 44 bytes. Sixty bytes keep that header intact, so the
    // file is recognised and then found to end too early.
    write_bytes(zoneinfo + "/America/New_York", new_york.substr(0, 60));
    fake_world w;
    w.clock.time = {2025, 6, 15, 9, 0, 0};
    ::setenv("TZDIR", zoneinfo.c_str(), 1);
    // The run stands between setting and unsetting TZDIR, because the folder is looked up while
    // the command works. The checks come after that, and later tests find the variable gone.
    const run_result r = run({"--convert", "2:30", "--from", "New York", "--to", "London", "--24", "--date",
                              "09-03-2025", "--exact-dst"},
                             data, w);
    ::unsetenv("TZDIR");
    EXPECT_EQ(r.status, exit_converted);
    // The same New York time on the gap day as in the table above, but the answer is now that of
    // the fixed rule: 02:30 is read at UTC-5, which gives 07:30 UTC and no daylight saving.
    EXPECT_EQ(r.out, "02:30 New York = 07:30 London, Sun 9 Mar 2025, Today (Sunday); daylight saving: New "
                     "York no, London no\n");
    // Only the beginning of the message is compared here and a later piece below. What stands
    // between them is left open, and the whole text is shown when a check fails.
    EXPECT_EQ(
        r.err.rfind(
            "horavia: The zone file of \"America/New_York\", the name \"zones.tz\" gives for the zone ", 0),
        0u)
        << r.err;
    EXPECT_NE(
        r.err.find(
            "cannot be used: the zone file is cut short; that zone keeps the fixed daylight-saving rule."),
        std::string::npos)
        << r.err;
}

// What a folder holds, byte for byte.
std::map<std::string, std::string> contents_of(const temp_dir& dir) {
    // A map sorts by name, which matters because `directory_iterator` promises no order. Two
    // snapshots are equal only if the same names hold the same bytes, so a new, missing or changed
    // file shows up alike. Subfolders are not entered, so this suits a flat folder such as the
    // copied fixture.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files[entry.path().filename().string()] = read_bytes(entry.path().string());
    return files;
}

// Reading must leave no trace, neither after a conversion nor after a refusal.
TEST(convert_files, writes_nothing_in_the_data_folder) {
    temp_dir dir;
    const std::string data = copy_of_fixture(dir);
    // With a settings file present, its contents come under the comparison as well.
    write_bytes(dir.file("Horavia.ini"), exact_on);
    const auto before = contents_of(dir);
    fake_world w;
    EXPECT_EQ(run({"--convert", "9:00", "--from", "London", "--all"}, data, w).status, exit_converted);
    EXPECT_EQ(run({"--convert", "9:00", "--from", "new", "--to", "Tokyo"}, data, w).status, exit_bad_input);
    // One comparison after both runs is enough, since whatever either of them wrote would still be
    // there.
    EXPECT_EQ(contents_of(dir), before);
}

// Describes a computer by the few facts that decide the folders, and the three folders expected
// from them.
struct paths_case {
    const char* name;
    // The value of `--data`; an empty string means the option was not given.
    const char* data_option;
    bool data_beside;       // country.dat in the program's folder
    bool user_cities;       // the per-user city.dat exists
    const char* data_dir;   // expected
    const char* cities_dir; // expected
    const char* config_dir; // expected
};

class command_paths_test : public ::testing::TestWithParam<paths_case> {};

// The probe answers from the row instead of the disk, so the result does not depend on who runs
// the test or on what is installed.
TEST_P(command_paths_test, reads_the_files_the_window_would) {
    const paths_case& c = GetParam();
    // Only HOME is set; other environment variables come back as null, so the per-user folders
    // must be worked out from HOME alone.
    const path_probe probe{
        [](const char* name) -> const char* { return std::string(name) == "HOME" ? "/home/u" : nullptr; },
        [&c](const std::string& path) {
            // Just these two files can exist in this pretended system, each switched by its own
            // flag. A different path the function might ask about is reported as absent.
            return (c.data_beside && path == "/opt/hv/country.dat") ||
                   (c.user_cities && path == "/home/u/.local/share/horavia/city.dat");
        },
        [](const std::string&) { return false; }, [] { return std::string(); }};
    // `/opt/hv` plays the program's folder. When the data is not in it, the expected folder is
    // `/opt/share/horavia/`, next to it under `share`.
    const app_paths p = command_paths(c.data_option, "/opt/hv", probe);
    EXPECT_EQ(p.data_dir, c.data_dir);
    EXPECT_EQ(p.cities_dir, c.cities_dir);
    EXPECT_EQ(p.config_dir, c.config_dir);
}

// `--data` sends all three folders to one place, even though the program's folder and the user's
// list could both serve, and a closing slash is added to `/tmp/d`. Without it the shipped data is
// used, while the city list comes from the user's folder once a `city.dat` exists there and from
// the shipped data until then. The settings folder stays the user's in both rows, whether or not
// that list exists.
INSTANTIATE_TEST_SUITE_P(
    cases, command_paths_test,
    ::testing::Values(paths_case{"data_option_holds_everything", "/tmp/d", true, true, "/tmp/d/", "/tmp/d/",
                                 "/tmp/d/"},
                      paths_case{"user_list_once_the_window_made_it", "", false, true, "/opt/share/horavia/",
                                 "/home/u/.local/share/horavia/", "/home/u/.config/horavia/"},
                      paths_case{"shipped_list_before_the_first_start", "", false, false,
                                 "/opt/share/horavia/", "/opt/share/horavia/", "/home/u/.config/horavia/"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia

namespace horavia {
namespace {

// ---- the command line as people type it -------------------------------------------

struct typed_case {
    // A whole command line and the one line it must print. The row has no field for standard
    // error, because a notice would fail the test.
    const char* name;
    std::vector<std::string> args;
    const char* out;
};

class convert_typed_test : public ::testing::TestWithParam<typed_case> {};

// The computer is in New York (UTC-4 in June) at 09:00 on Sunday 15 June 2025.
TEST_P(convert_typed_test, reads_times_dates_and_cities_as_typed) {
    fake_world w;
    w.clock.time = {2025, 6, 15, 9, 0, 0};
    // Set after the date and time, since assigning the braces replaces the whole struct and would
    // put the offset back to its default. The unit is seconds: four hours west is -14400.
    w.clock.time.utc_offset = -4 * 3600;
    // Agrees with the offset above; `now` has to be turned into another city's time, so the two
    // must describe the same place.
    w.clock.zone = "America/New_York";
    const run_result r = run(GetParam().args, fixture_dir, w);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string(GetParam().out) + "\n");
    EXPECT_EQ(r.status, exit_converted);
}

// 09:00 in New York is 13:00 UTC, so `now` gives 14:00 for London and 22:00 for Tokyo. A bare `21`
// is a full hour, and `bogota` finds the city while the output keeps its accent. With a country
// after the comma, neither case nor the space behind the comma matters. A date with its year is
// taken as written, so 2019 is not moved to the next 4 July.
INSTANTIATE_TEST_SUITE_P(
    cases, convert_typed_test,
    ::testing::Values(
        typed_case{
            "now_in_the_systems_zone",
            {"--convert", "now", "--from", "New York", "--to", "London", "--24"},
            "09:00 New York = 14:00 London, Sun 15 Jun 2025, Today (Sunday); daylight saving: New York "
            "yes, London yes"},
        // Now at Tokyo is 22:00, not the computer's 09:00.
        typed_case{"now_at_another_city",
                   {"--convert", "NOW", "--from", "Tokyo", "--to", "London", "--24"},
                   "22:00 Tokyo = 14:00 London, Sun 15 Jun 2025, Today (Sunday); daylight saving: Tokyo no, "
                   "London yes"},
        typed_case{"bare_hour",
                   {"--convert", "21", "--from", "London", "--to", "Tokyo", "--24"},
                   "21:00 London = 05:00 Tokyo, Sun 15 Jun 2025, Tomorrow (Monday); daylight saving: London "
                   "yes, Tokyo no"},
        typed_case{
            "bare_hour_with_am",
            {"--convert", "9am", "--from", "London", "--to", "Tokyo", "--24"},
            "09:00 London = 17:00 Tokyo, Sun 15 Jun 2025, Today (Sunday); daylight saving: London yes, "
            "Tokyo no"},
        typed_case{"accents_optional",
                   {"--convert", "12:00", "--from", "bogota", "--to", "London", "--24"},
                   "12:00 Bogot\xc3\xa1 = 18:00 London, Sun 15 Jun 2025, Today (Sunday); daylight saving: "
                   "Bogot\xc3\xa1 no, London yes"},
        // "City, Country" as an address writes it (city_search_test tells two Lyons apart).
        typed_case{
            "name_and_country",
            {"--convert", "12:00", "--from", "London, United Kingdom", "--to", "tokyo,japan", "--24"},
            "12:00 London = 20:00 Tokyo, Sun 15 Jun 2025, Today (Sunday); daylight saving: London yes, "
            "Tokyo no"},
        typed_case{
            "past_year_as_given",
            {"--convert", "9", "--from", "London", "--to", "Tokyo", "--date", "2019-07-04", "--24"},
            "09:00 London = 17:00 Tokyo, Thu 4 Jul 2019, Today (Thursday); daylight saving: London yes, "
            "Tokyo no"}),
    [](const auto& row) { return std::string(row.param.name); });

// The day is counted where the source city is, not where the computer is. Without that, the first
// conversion would still be dated 31 December.
TEST(convert_dates, a_day_and_month_is_its_next_occurrence_at_the_from_city) {
    fake_world w;
    // 20:00 on 31 December 2025 in New York is already 1 January 2026 in Tokyo.
    w.clock.time = {2025, 12, 31, 20, 0, 0};
    // Five hours west in winter. 20:00 there is 01:00 UTC on 1 January, so Tokyo has 10:00 on New
    // Year's Day.
    w.clock.time.utc_offset = -5 * 3600;
    // No `--date`, so the day is today at Tokyo, 1 January 2026. 09:00 there is midnight in London
    // on the same date.
    const run_result today =
        run({"--convert", "9:00", "--from", "Tokyo", "--to", "London", "--24"}, fixture_dir, w);
    EXPECT_EQ(today.out,
              "09:00 Tokyo = 00:00 London, Thu 1 Jan 2026, Today (Thursday); daylight saving: Tokyo "
              "no, London no\n");
    // The day comes first: `10-3` is 10 March. It is already 1 January 2026 in London, so the next
    // occurrence falls in 2026. Both cities are on standard time, nine hours apart.
    const run_result next = run(
        {"--convert", "9:00", "--from", "London", "--to", "Tokyo", "--24", "--date", "10-3"}, fixture_dir, w);
    EXPECT_EQ(next.out,
              "09:00 London = 18:00 Tokyo, Tue 10 Mar 2026, Today (Tuesday); daylight saving: London "
              "no, Tokyo no\n");
}

// Asking for the exact rule where it cannot be followed brings a notice, not a failure: the
// conversion is still made and the status is that of success.
TEST(convert_messages, exact_dst_without_zone_names_says_so) {
    temp_dir dir;
    const std::string data = copy_of_fixture(dir);
    // Without this file no zone row has a name to look up, so the exact rule has nothing to work
    // with.
    std::filesystem::remove(dir.file("zones.tz"));
    fake_world w;
    const run_result r =
        run({"--convert", "9:00", "--from", "London", "--to", "Tokyo", "--exact-dst"}, data, w);
    EXPECT_EQ(r.status, exit_converted);
    EXPECT_EQ(r.err,
              "horavia: --exact-dst: no \"zones.tz\" beside the data names a zone for the database, so "
              "every zone keeps the fixed daylight-saving rule.\n");
    // The same data without `--exact-dst` stays quiet. There is no settings file either, so the
    // exact rule is merely the default here, and its absence is reported only to someone who asked
    // for it by option.
    const run_result fixed = run({"--convert", "9:00", "--from", "London", "--to", "Tokyo"}, data, w);
    EXPECT_EQ(fixed.err, "");
}

} // namespace
} // namespace horavia
