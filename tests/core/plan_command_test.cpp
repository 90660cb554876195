// `horavia --plan` from its command line to the printed table, on the small
// fixture of the conversion tests (tests/data/convert); the clock is injected
// at 15 June 2025, so a date without a year is in 2025.

#include "cli/commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_session.h"
#include "support/fakes.h"
#include "support/file_bytes.h"

namespace horavia {
namespace {

using testing::fake_world;

const std::string fixture_dir = HORAVIA_TEST_DATA_DIR "/convert/";
// The slash at the end is needed, as the file name is joined on as plain text.
const std::string golden_dir = HORAVIA_TEST_DATA_DIR "/plan/";

// The status stays -1 until the command has returned one.
struct run_result {
    int status = -1;
    std::string out;
    std::string err;
};

// Puts --plan before the test's arguments and --data with its folder after them, parses them as a
// real command line and runs the command on fake clock and locale, with both outputs caught as
// text.
run_result run(std::vector<std::string> args, const std::string& data_dir = fixture_dir) {
    args.insert(args.begin(), "--plan");
    args.push_back("--data");
    args.push_back(data_dir);
    const command_line cl = parse_command_line(args);
    // An ASSERT returns without a value and would not compile in a function that returns one.
    EXPECT_EQ(cl.what, command_line::action::plan) << cl.error;
    fake_world w;
    // Makes the 24-hour form the locale's choice, so that --12 has something to override.
    w.locale.hrs24 = true;
    string_writer out;
    string_writer err;
    run_result r;
    r.status = run_command(cl, command_paths(cl.session.data_dir, "/nowhere", system_path_probe()), w.clock,
                           w.locale, out, err);
    r.out = out.text();
    r.err = err.text();
    return r;
}

// Compares the whole output byte for byte, so a change to the table's layout needs a new golden
// file. The lower-case new york must still find its city.
TEST(plan_command, prints_the_day_as_the_golden_table) {
    const run_result r =
        run({"--from", "London", "--to", "new york", "--to", "Tokyo", "--date", "20-3-2026", "--exact-dst"});
    EXPECT_EQ(r.status, exit_converted);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, testing::read_bytes(golden_dir + "london_new_york_tokyo_2026-03-20.txt"));
}

// London's clocks go back on this day, which gives it 25 hours: 2 lines of heading, 25 of hours
// and 3 below.
TEST(plan_command, change_day_in_12_hour_form) {
    const run_result r =
        run({"--from", "London", "--to", "New York", "--date", "2026-10-25", "--exact-dst", "--12"});
    EXPECT_EQ(r.status, exit_converted);
    std::istringstream lines(r.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);)
        got.push_back(line);
    // Has to stop the test on a mismatch, since the lines below index into the list.
    ASSERT_EQ(got.size(), 2u + 25u + 3u);
    // 1:00 am comes twice, first on daylight saving with the star and then without. New York moves
    // on from 8 to 9 pm between them, still on the day before.
    EXPECT_EQ(got[3], " 1:00 am*    night      8:00 pm* -1 waking");
    EXPECT_EQ(got[4], " 1:00 am     night      9:00 pm* -1 waking");
    EXPECT_EQ(got[28], "* daylight saving");
    EXPECT_EQ(got[29], "No hour when all are working; the best: 11:00 am London = 7:00 am New York");
}

TEST(plan_command, custom_hours_and_the_fixed_rule_of_the_dates_year) {
    const run_result r = run(
        {"--from", "London", "--to", "New York", "--date", "2026-03-20", "--fixed-dst", "--hours", "9-17"});
    EXPECT_EQ(r.status, exit_converted);
    EXPECT_NE(r.out.find("fixed daylight saving; working 09:00\u201317:00 Monday to Friday"),
              std::string::npos);
    // Both cities are on standard time here, five hours apart, so New York's 9 to 17 is London's
    // 14 to 22 and the two share 14 to 17. A difference of four hours would start the span at
    // 13:00.
    EXPECT_NE(r.out.find("\nAll working: 14:00\u201317:00 London = 09:00\u201312:00 New York\n"),
              std::string::npos);
}

struct refusal_case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of the
// object's bytes.
void PrintTo(const refusal_case& c, std::ostream* os) {
    *os << c.name;
}

class plan_refusal_test : public ::testing::TestWithParam<refusal_case> {};

// A refused command must leave standard output empty, so that nothing half done is taken for a
// table.
TEST_P(plan_refusal_test, says_why_and_prints_nothing) {
    const refusal_case& c = GetParam();
    const run_result r = run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
}

// The messages are compared whole. They repeat the input as typed and, for a city, name the option
// it came from; a name that fits several cities lists them with their zones, since both are called
// Springfield.
INSTANTIATE_TEST_SUITE_P(
    refusals, plan_refusal_test,
    ::testing::Values(
        refusal_case{
            "no_such_day",
            {"--from", "London", "--to", "Tokyo", "--date", "29-02-2027"},
            exit_bad_input,
            "horavia: '29-02-2027' is no day: use DAY-MONTH (its next occurrence), DAY-MONTH-YEAR or "
            "YEAR-MONTH-DAY, as 25-10, 25-10-2026 or 2026-10-25\n"},
        refusal_case{
            "hours_backwards",
            {"--from", "London", "--to", "Tokyo", "--hours", "17-9"},
            exit_bad_input,
            "horavia: '17-9' are no working hours: use FROM-TO within one day, as 9-17 or 8:30-17:30\n"},
        refusal_case{"unknown_city",
                     {"--from", "London", "--to", "Tokyo", "--to", "Atlantis"},
                     exit_bad_input,
                     "horavia: no city matches 'Atlantis' (--to)\n"},
        refusal_case{
            "several_cities",
            {"--from", "Springfield", "--to", "Tokyo"},
            exit_bad_input,
            "horavia: 'Springfield' (--from) matches 2 cities; name one of them exactly or type more of "
            "it:\n  Springfield, (UTC-06:00) Central Time, United States\n"
            "  Springfield, (UTC-05:00) Eastern Time, United States\n"}),
    [](const ::testing::TestParamInfo<refusal_case>& row) { return std::string(row.param.name); });

// The arguments are valid, so parsing succeeds and the failure comes from reading the data. That
// is why the status is exit_data_error and not exit_bad_input.
TEST(plan_command, a_missing_data_folder_exits_1_naming_the_file) {
    const run_result r = run({"--from", "London", "--to", "Tokyo"}, "/nonexistent/folder");
    EXPECT_EQ(r.status, exit_data_error);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "horavia: /nonexistent/folder/country.dat: File not found\n");
}

} // namespace
} // namespace horavia
