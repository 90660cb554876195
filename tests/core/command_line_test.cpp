// The command line is read before any window exists: help, version and a
// wrong option must be answered without a display.

#include <gtest/gtest.h>

#include "cli/command_line.h"

using namespace horavia;
using action = command_line::action;

namespace {

// One row of the first table: `args` goes to `parse_command_line` without the program's own name,
// and the other fields are what must come back. A row with an empty `error` is an accepted line. A
// row of action `fail` gives the exact message, so rewording a message in the parser means
// changing it here too.
struct cli_case {
    // Becomes the test's name through the lambda at the end of the table. GoogleTest takes only
    // letters, digits and underscores there, and no name twice in one suite.
    const char* name;
    std::vector<std::string> args;
    action what;
    // The toolkit options as they were collected, each value after its option. A refused line
    // keeps what it had gathered: `-display` without a value still appears here, while an unknown
    // option such as `--frobnicate` does not.
    std::vector<std::string> qt_args;
    const char* error;
};

class command_line_test : public ::testing::TestWithParam<cli_case> {};

// The three checks are EXPECT, so one wrong row reports action, toolkit options and message
// together instead of stopping at the first difference.
TEST_P(command_line_test, reads_the_arguments) {
    const cli_case& c = GetParam();
    const command_line cl = parse_command_line(c.args);
    EXPECT_EQ(cl.what, c.what);
    EXPECT_EQ(cl.qt_args, c.qt_args);
    EXPECT_EQ(cl.error, c.error);
}

// The rows fix which answer wins when several could apply. Help beats a bad option after it and a
// half-typed conversion before it. A value that is missing, or whose place is taken by another
// option, is reported for the option left without one: `--convert --from London` blames
// `--convert`. Toolkit options pass with one dash or two, but the program's own need two, so
// `-from` is unknown. A city inside the time, as in `5pm Tokyo`, does the work of `--from`;
// `tomorrow 5pm` names none and is refused.
INSTANTIATE_TEST_SUITE_P(
    cases, command_line_test,
    ::testing::Values(
        cli_case{"nothing_starts_the_window", {}, action::run_window, {}, ""},
        cli_case{"help", {"--help"}, action::show_help, {}, ""},
        cli_case{"short_help_wins_over_what_follows", {"-h", "--bogus"}, action::show_help, {}, ""},
        cli_case{"version", {"--version"}, action::show_version, {}, ""},
        cli_case{"toolkit_option_with_value",
                 {"-platform", "offscreen"},
                 action::run_window,
                 {"-platform", "offscreen"},
                 ""},
        cli_case{
            "toolkit_option_with_equals", {"--style=Fusion"}, action::run_window, {"--style=Fusion"}, ""},
        cli_case{"toolkit_flag", {"-reverse"}, action::run_window, {"-reverse"}, ""},
        cli_case{"toolkit_option_missing_value",
                 {"-display"},
                 action::fail,
                 {"-display"},
                 "option '-display' needs a value"},
        cli_case{"unknown_option", {"--frobnicate"}, action::fail, {}, "unknown option '--frobnicate'"},
        cli_case{"stray_argument", {"london"}, action::fail, {}, "unexpected argument 'london'"},
        cli_case{"help_wins_over_a_conversion", {"--convert", "9:00", "--help"}, action::show_help, {}, ""},
        cli_case{"conversion_option_without_convert",
                 {"--to", "Tokyo", "--from", "London"},
                 action::fail,
                 {},
                 "option '--to' needs --convert TIME or --plan"},
        cli_case{"hours_without_plan",
                 {"--convert", "9:00", "--from", "London", "--to", "Tokyo", "--hours", "9-17"},
                 action::fail,
                 {},
                 "option '--hours' needs --plan"},
        cli_case{"ics_without_plan",
                 {"--convert", "9:00", "--from", "London", "--to", "Tokyo", "--ics", "-"},
                 action::fail,
                 {},
                 "options '--at', '--for' and '--ics' need --plan"},
        cli_case{"ics_without_at",
                 {"--plan", "--from", "London", "--to", "Tokyo", "--ics", "m.ics"},
                 action::fail,
                 {},
                 "--ics needs --at TIME, the meeting's start at the --from city"},
        cli_case{"at_without_ics",
                 {"--plan", "--from", "London", "--to", "Tokyo", "--at", "9", "--for", "1h"},
                 action::fail,
                 {},
                 "--at and --for need --ics FILE, where the meeting goes"},
        cli_case{"city_in_the_time_stands_for_from",
                 {"--convert", "5pm Tokyo", "--to", "London"},
                 action::convert,
                 {},
                 ""},
        cli_case{"phrase_without_city_needs_from",
                 {"--convert", "tomorrow 5pm", "--to", "London"},
                 action::fail,
                 {},
                 "--convert needs --from CITY"},
        cli_case{"plan_and_convert",
                 {"--plan", "--convert", "9:00", "--from", "London", "--to", "Tokyo"},
                 action::fail,
                 {},
                 "--convert and --plan cannot be given together"},
        cli_case{
            "plan_without_from", {"--plan", "--to", "Tokyo"}, action::fail, {}, "--plan needs --from CITY"},
        cli_case{"plan_without_to",
                 {"--plan", "--from", "London"},
                 action::fail,
                 {},
                 "--plan needs --to CITY (one or more)"},
        cli_case{"plan_with_all",
                 {"--plan", "--from", "London", "--all"},
                 action::fail,
                 {},
                 "--plan takes each city as --to CITY, not --all"},
        cli_case{"plan_with_a_toolkit_option",
                 {"--plan", "--from", "London", "--to", "Tokyo", "-style", "Fusion"},
                 action::fail,
                 {"-style", "Fusion"},
                 "option '-style' is the window's; --plan opens none"},
        cli_case{
            "convert_without_its_time", {"--convert"}, action::fail, {}, "option '--convert' needs a value"},
        cli_case{"convert_followed_by_an_option",
                 {"--convert", "--from", "London"},
                 action::fail,
                 {},
                 "option '--convert' needs a value"},
        cli_case{"convert_without_from",
                 {"--convert", "9:00", "--to", "Tokyo"},
                 action::fail,
                 {},
                 "--convert needs --from CITY"},
        cli_case{"convert_without_to_or_all",
                 {"--convert", "9:00", "--from", "London"},
                 action::fail,
                 {},
                 "--convert needs --to CITY or --all"},
        cli_case{"convert_with_to_and_all",
                 {"--convert", "9:00", "--from", "London", "--to", "Tokyo", "--all"},
                 action::fail,
                 {},
                 "--convert takes either --to CITY or --all, not both"},
        cli_case{"convert_with_a_toolkit_option",
                 {"--convert", "9:00", "--from", "London", "--all", "-platform", "offscreen"},
                 action::fail,
                 {"-platform", "offscreen"},
                 "option '-platform' is the window's; --convert opens none"},
        cli_case{"conversion_options_take_two_dashes",
                 {"-from", "London"},
                 action::fail,
                 {},
                 "unknown option '-from'"}),
    [](const auto& row) { return std::string(row.param.name); });

// A row for a line that must be accepted. Its values are compared as typed, because the parser
// neither reads the time nor looks up the city: `9:00` and `London` are still plain text here.
struct convert_parse_case {
    const char* name;
    std::vector<std::string> args;
    // Two halves: the session options, which `--plan` and `--clocks` fill as well, and those that
    // belong to `--convert` alone.
    std::pair<session_options, convert_options> expected;
};

class convert_parse_test : public ::testing::TestWithParam<convert_parse_case> {};

TEST_P(convert_parse_test, collects_the_conversion) {
    const command_line cl = parse_command_line(GetParam().args);
    // The parser's message is added to the failure, so a line refused by mistake says why.
    EXPECT_EQ(cl.what, action::convert) << cl.error;
    // Compared inside EXPECT_TRUE, so a failure shows the expression but not which member differs.
    EXPECT_TRUE(cl.session == GetParam().expected.first);
    EXPECT_TRUE(cl.convert == GetParam().expected.second);
}

// Takes the values in the order a reader expects on the command line and deals them out to the two
// structs. An empty string means the option was not given. The two optionals have three states:
// for `hrs24`, true is `--24`, false is `--12` and nullopt leaves the choice open; for
// `exact_dst`, true is `--exact-dst`, false is `--fixed-dst`.
std::pair<session_options, convert_options> options(const char* time, const char* from, const char* to,
                                                    bool all, const char* date, std::optional<bool> hrs24,
                                                    std::optional<bool> exact_dst, const char* data_dir) {
    // The struct members stand in another order than the parameters: `date` comes second in the
    // session, `time` first in the conversion. Five parameters share one type, so a swap here
    // compiles and shows only as failing rows.
    return {session_options{from, date, hrs24, exact_dst, data_dir}, convert_options{time, to, all, {}}};
}

// Together the rows show that order does not matter, that `--to=Tokyo` equals `--to Tokyo`, and
// that a separate `PM` is joined to the time with one space, giving `9:05 PM`. Repeated
// single-valued options overwrite: Paris then London leaves London, and `--12 --24` leaves `hrs24`
// true.
INSTANTIATE_TEST_SUITE_P(
    cases, convert_parse_test,
    ::testing::Values(
        convert_parse_case{"every_option",
                           {"--convert", "9:00", "--from", "London", "--to", "Tokyo", "--date", "25-10",
                            "--12", "--exact-dst", "--data", "/d"},
                           options("9:00", "London", "Tokyo", false, "25-10", false, true, "/d")},
        convert_parse_case{"values_after_equals_in_any_order",
                           {"--to=Tokyo", "--from=New York", "--convert=21:30", "--24", "--fixed-dst"},
                           options("21:30", "New York", "Tokyo", false, "", true, false, "")},
        convert_parse_case{"half_of_the_day_as_a_word_of_its_own",
                           {"--convert", "9:05", "PM", "--from", "London", "--all"},
                           options("9:05 PM", "London", "", true, "", std::nullopt, std::nullopt, "")},
        convert_parse_case{
            "the_last_of_a_repeated_option_counts",
            {"--convert", "9:00", "--from", "Paris", "--from", "London", "--to", "Tokyo", "--12", "--24"},
            options("9:00", "London", "Tokyo", false, "", true, std::nullopt, "")}),
    [](const auto& row) { return std::string(row.param.name); });

// The first `--to` comes before `--plan`, so the cities must be gathered whatever the action turns
// out to be. The expected list keeps the typed order across both spellings, New York and then
// Tokyo.
TEST(plan_parse, collects_every_to_in_order_and_the_options) {
    const command_line cl =
        parse_command_line({"--from", "London", "--to", "New York", "--plan", "--to=Tokyo", "--date",
                            "2026-03-20", "--hours", "9-17", "--12", "--exact-dst", "--data", "/d"});
    // ASSERT, because the comparisons below mean nothing once another action was chosen.
    ASSERT_EQ(cl.what, action::plan) << cl.error;
    const session_options session{"London", "2026-03-20", false, true, "/d"};
    // The three empty strings stand for the meeting's options, none of which is given here.
    const plan_options expected{{"New York", "Tokyo"}, "9-17", "", "", ""};
    EXPECT_TRUE(cl.session == session);
    EXPECT_TRUE(cl.plan == expected);
}

// The start and the length stay text: `9:30` and `pm` are joined to `9:30 pm`, and `90m` is not
// turned into minutes. A single `-` counts as the value of `--ics`, although it begins like an
// option.
TEST(plan_parse, takes_the_meeting_and_json) {
    const command_line cl = parse_command_line({"--plan", "--from", "London", "--to", "Tokyo", "--at", "9:30",
                                                "pm", "--for=90m", "--ics", "-", "--json"});
    ASSERT_EQ(cl.what, action::plan) << cl.error;
    EXPECT_EQ(cl.plan.at, "9:30 pm");
    EXPECT_EQ(cl.plan.length, "90m");
    EXPECT_EQ(cl.plan.ics, "-");
    EXPECT_TRUE(cl.session.json);
}

// `--clocks` may stand without a time. In the second line the next word is an option, so the time
// stays empty and the line is accepted, where `--convert` in the same position would be refused.
TEST(clocks_parse, takes_an_optional_time_and_the_session_options) {
    const command_line at =
        parse_command_line({"--clocks", "9:05", "pm", "--date", "4-1-2027", "--24", "--data=/d"});
    ASSERT_EQ(at.what, action::clocks) << at.error;
    EXPECT_EQ(at.clocks_time, "9:05 pm");
    EXPECT_TRUE(at.session == (session_options{"", "4-1-2027", true, std::nullopt, "/d"}));
    const command_line now = parse_command_line({"--clocks", "--date", "4-1"});
    ASSERT_EQ(now.what, action::clocks) << now.error;
    EXPECT_EQ(now.clocks_time, "");
    EXPECT_EQ(now.session.date, "4-1");
    // These lines must fail, whatever the wording: a source city, a second action and a toolkit
    // option have no place beside `--clocks`.
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"--clocks", "--from", "London"},
             {"--clocks", "--convert", "9:00", "--from", "London", "--to", "Tokyo"},
             {"--clocks", "-platform", "xcb"}}) {
        // The second word tells the lines apart in a failure, since each starts with `--clocks`.
        EXPECT_EQ(parse_command_line(wrong).what, action::fail) << wrong[1];
    }
}

TEST(command_line_texts, help_names_both_options_and_the_version_names_the_program) {
    EXPECT_NE(help_text().find("--help"), std::string::npos);
    EXPECT_NE(help_text().find("--version"), std::string::npos);
    // `rfind` from position 0 can match only at the very start, so 0 means the text begins with
    // this line; more may follow it. The leading `std::string` makes the `+` join text instead of
    // adding pointers.
    EXPECT_EQ(version_text().rfind(std::string("horavia ") + program_version + "\n", 0), 0u);
    EXPECT_EQ(usage_error_text("unknown option '-x'"),
              "horavia: unknown option '-x'\nTry 'horavia --help' for more information.\n");
}

// Unlike a repeated `--from`, a repeated `--to` adds to the list instead of replacing the earlier
// city.
TEST(convert_parse, each_to_counts_in_order) {
    const command_line cl = parse_command_line(
        {"--convert", "9:00", "--from", "London", "--to", "Paris", "--to", "Tokyo", "--to=Lima"});
    ASSERT_EQ(cl.what, action::convert) << cl.error;
    EXPECT_EQ(cl.convert.to_list, (std::vector<std::string>{"Paris", "Tokyo", "Lima"}));
}

} // namespace
