/*
 * Checks how a displayed date and a minute of the day turn into the time difference between two
 * cities, the other city's date, the weekday and daylight-saving labels, and the other clock's
 * reading. The fixture holds the state and a fake world; calc_time_diff writes the difference and
 * labels into that state, and shift_time then takes the stored difference to get the other clock.
 * Zones and the displayed date must be in place before the call. The later tables call the date,
 * label and clock functions directly, without a whole pass.
 */
#include "timecalc/time_diff.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "platform/errors.h"
#include "support/civil_date_print.h"
#include "support/error_of.h"
#include "support/fakes.h"
#include "timecalc/shown_moment.h"

namespace horavia {

// GoogleTest finds this printer through the namespace of its argument, so it has to stay outside
// the unnamed namespace. Minutes are not padded: six o'clock prints as 6:0 am.
void PrintTo(const clock_value& v, std::ostream* os) {
    *os << v.hours << ":" << v.minutes << (v.am ? " am" : " pm");
}

namespace {

using testing::error_of;
using testing::fake_world;

// Home city 0 in zone 0, current city 1 in zone 1; the 2025 window. The system
// date is Sunday 15 June 2025, while the date controls show Christmas (a
// Thursday): the labels name the weekdays of the displayed date, so a label
// naming Sunday would come from the wrong date.
class time_diff_test : public ::testing::Test {
protected:
    app_state state;
    fake_world world;

    void SetUp() override {
        world.clock.time = {2025, 6, 15, 9, 0, 0};
        // Dates without a year are stored as month times 100 plus day, so these are 30 March and
        // 26 October. The first day belongs to the daylight-saving period and the last does not.
        state.clocks.dst_start = 330;
        state.clocks.dst_end = 1026;
        state.data.city_table[0] = {"Home", 0, 0, 10, 10};
        state.data.city_table[1] = {"There", 1, 0, 20, 20};
        state.data.city_count = 2;
        state.data.zone_count = 2;
        state.sel.home_city_ind = 0;
        state.sel.curr_city_ind = 1;
        state.clocks.display_date = 1225;
        // Equal offsets and rule 2, which has no daylight saving, make the difference 0. Tests
        // that do not set zones themselves rely on this.
        set_zones(0, 2, 0, 2);
    }
    // Offsets are in tenths of an hour and count positive to the west: UTC-11 is 110 and UTC+14 is
    // -140. Rule 0 has daylight saving inside the window set above, rule 1 outside it, and rule 2
    // not at all.
    void set_zones(std::int32_t home_offset, std::uint8_t home_rule, std::int32_t there_offset,
                   std::uint8_t there_rule) {
        state.data.zone_table[0] = {"Home zone", home_offset, home_rule, 0};
        state.data.zone_table[1] = {"There zone", there_offset, there_rule, 0};
    }
};

// ---- calc_time_diff with shift_time: whole passes ---------------------------

struct pass_case {
    const char* name;
    std::int32_t home_offset;
    std::uint8_t home_rule;
    std::int32_t there_offset;
    std::uint8_t there_rule;
    std::int32_t display_date;
    bool here_active;
    // Minutes after midnight on the active clock, which is the current city's clock when
    // here_active is false.
    std::int32_t t;
    // Minutes to add to the home time to get the current city's time, daylight saving included.
    std::int32_t time_diff;
    clock_value other_clock; // 12-hour mode
    bool here_dst, there_dst;
    const char* here_dow; // "" when the labels must stay empty
    const char* there_dow;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in Test a second time.
class pass_test : public time_diff_test, public ::testing::WithParamInterface<pass_case> {};

TEST_P(pass_test, gives_difference_labels_and_other_clock) {
    const pass_case& c = GetParam();
    set_zones(c.home_offset, c.home_rule, c.there_offset, c.there_rule);
    state.clocks.display_date = c.display_date;
    state.clocks.here_active = c.here_active;
    // Making the There clock active empties both weekday labels.
    state.clocks.labels.here_dow = c.here_active ? "stale" : "";
    // With the home clock active the pass has to replace this text, so a label it failed to write
    // would show up as stale. With the other clock active the labels start empty and must still be
    // empty afterwards.
    state.clocks.labels.there_dow = c.here_active ? "stale" : "";

    calc_time_diff(state, world.sv, c.t);

    EXPECT_EQ(state.clocks.time_diff, c.time_diff);
    // The clock is worked out from the difference the pass has just stored, so a wrong difference
    // fails here as well.
    EXPECT_EQ(shift_time(c.t, state.clocks.time_diff, c.here_active, false), c.other_clock);
    EXPECT_EQ(state.clocks.labels.here_dst_visible, c.here_dst);
    EXPECT_EQ(state.clocks.labels.there_dst_visible, c.there_dst);
    EXPECT_EQ(state.clocks.labels.here_dow, c.here_dow);
    EXPECT_EQ(state.clocks.labels.there_dow, c.there_dow);
}

// A tenth of an hour is 6 minutes, so offsets 0 and -100 differ by 600, and 1200 + 600 = 1800 is
// 6:00 tomorrow. In the third row both cities have daylight saving, home by rule 0 on 25 October
// and the other by rule 1 on the 26th, so the difference stays at 150 * 6 = 900. In the last row
// only the current city has it: 1410 + 60 = 1470 is 12:30 am tomorrow.
INSTANTIATE_TEST_SUITE_P(scenarios, pass_test,
                         ::testing::Values(pass_case{"here_8pm_east_ten_hours_is_tomorrow_6am",
                                                     0,
                                                     2,
                                                     -100,
                                                     2,
                                                     1225,
                                                     true,
                                                     1200,
                                                     600,
                                                     {6, 0, true},
                                                     false,
                                                     false,
                                                     "Today  (Thursday)",
                                                     "Tomorrow  (Friday)"},
                                           pass_case{"there_6am_gives_home_8pm_and_leaves_labels_empty",
                                                     0,
                                                     2,
                                                     -100,
                                                     2,
                                                     1225,
                                                     false,
                                                     360,
                                                     600,
                                                     {8, 0, false},
                                                     false,
                                                     false,
                                                     "",
                                                     ""},
                                           pass_case{"next_day_there_crosses_out_of_the_window",
                                                     50,
                                                     0,
                                                     -100,
                                                     1,
                                                     1025,
                                                     true,
                                                     1200,
                                                     900,
                                                     {11, 0, true},
                                                     true,
                                                     true,
                                                     "Today  (Saturday)",
                                                     "Tomorrow  (Sunday)"},
                                           pass_case{"daylight_saving_alone_pushes_into_tomorrow",
                                                     0,
                                                     2,
                                                     0,
                                                     1,
                                                     329,
                                                     true,
                                                     1410,
                                                     60,
                                                     {12, 30, true},
                                                     false,
                                                     true,
                                                     "Today  (Saturday)",
                                                     "Tomorrow  (Sunday)"}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- day offset from u = t + time_diff ---------------------------------------

struct day_case {
    const char* name;
    // Minutes at the current city counted from midnight of the home city's day, so anything
    // outside 0 to 1439 falls on another day.
    std::int32_t u;
    const char* there_dow;
};

class day_offset_test : public time_diff_test, public ::testing::WithParamInterface<day_case> {};

TEST_P(day_offset_test, names_the_day_at_the_current_city) {
    // Equal zones, so u is t itself.
    calc_time_diff(state, world.sv, GetParam().u);
    EXPECT_EQ(state.clocks.time_diff, 0);
    EXPECT_EQ(state.clocks.labels.here_dow, "Today  (Thursday)");
    EXPECT_EQ(state.clocks.labels.there_dow, GetParam().there_dow);
}

INSTANTIATE_TEST_SUITE_P(boundaries, day_offset_test,
                         ::testing::Values(day_case{"minus_1_is_yesterday", -1, "Yesterday  (Wednesday)"},
                                           day_case{"midnight_is_today", 0, "Today  (Thursday)"},
                                           day_case{"last_minute_is_today", 1439, "Today  (Thursday)"},
                                           day_case{"1440_is_tomorrow", 1440, "Tomorrow  (Friday)"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Both passes run on the same state, so the second must clear the home label as well as set the
// other one. 26 October ends rule 0's period and begins rule 1's.
TEST_F(time_diff_test, daylight_saving_labels_hide_again_when_it_ends) {
    set_zones(0, 0, 0, 1);
    state.clocks.display_date = 1025;
    calc_time_diff(state, world.sv, 600);
    EXPECT_TRUE(state.clocks.labels.here_dst_visible);
    EXPECT_FALSE(state.clocks.labels.there_dst_visible);

    state.clocks.display_date = 1026;
    calc_time_diff(state, world.sv, 600);
    EXPECT_FALSE(state.clocks.labels.here_dst_visible);
    EXPECT_TRUE(state.clocks.labels.there_dst_visible);
}

// Weekdays are numbered from 1 for Sunday to 7 for Saturday, as the label cases further down show,
// so the day after Saturday has to wrap round to 1.
TEST_F(time_diff_test, saturday_plus_one_wraps_to_sunday) {
    set_day_labels(state, world.sv, {2025, 6, 14}, 1);
    EXPECT_EQ(state.clocks.labels.here_dow, "Today  (Saturday)");
    EXPECT_EQ(state.clocks.labels.there_dow, "Tomorrow  (Sunday)");
}

// Pago Pago (UTC-11) to Kiritimati (UTC+14) is 25 hours: 23:30 on Wednesday
// 1 January 2025 is 00:30 on Friday 3 January, two days on, which no word
// of one day names.
TEST_F(time_diff_test, two_days_apart_names_the_day) {
    set_zones(110, 2, -140, 2);
    state.clocks.display_date = 101;
    // The difference is (110 + 140) * 6 = 1500 minutes, and 1410 + 1500 = 2910 is two whole days
    // and 30 minutes.
    calc_time_diff(state, world.sv, 23 * 60 + 30);
    EXPECT_EQ(state.clocks.time_diff, 1500);
    EXPECT_EQ(state.clocks.labels.here_dow, "Today  (Wednesday)");
    EXPECT_EQ(state.clocks.labels.there_dow, "3 Jan  (Friday)");

    // The same pair seen from the other end: 30 - 1500 = -1470 lies two days back at 23:30. The
    // day count has to round down, since dropping the fraction of -1470 / 1440 would give only one
    // day.
    state.sel.home_city_ind = 1;
    state.sel.curr_city_ind = 0;
    state.clocks.display_date = 103;
    calc_time_diff(state, world.sv, 30);
    EXPECT_EQ(state.clocks.labels.here_dow, "Today  (Friday)");
    EXPECT_EQ(state.clocks.labels.there_dow, "1 Jan  (Wednesday)");
}

TEST_F(time_diff_test, the_weekdays_are_those_of_a_date_across_the_year_end) {
    state.clocks.display_date = 1231; // Wednesday 31 December 2025
    // The zones are equal, so 1500 itself is 60 minutes into the next day, Thursday 1 January
    // 2026.
    calc_time_diff(state, world.sv, 1440 + 60);
    EXPECT_EQ(state.clocks.labels.here_dow, "Today  (Wednesday)");
    EXPECT_EQ(state.clocks.labels.there_dow, "Tomorrow  (Thursday)");
}

// The labels are relative to the home clock's day, so set_day_labels leaves them alone while the
// other clock is active, even when given a day shift.
TEST_F(time_diff_test, day_labels_are_not_written_while_there_clock_is_active) {
    state.clocks.here_active = false;
    state.clocks.labels.here_dow = "";
    state.clocks.labels.there_dow = "";
    set_day_labels(state, world.sv, {2025, 6, 15}, -1);
    EXPECT_EQ(state.clocks.labels.here_dow, "");
    EXPECT_EQ(state.clocks.labels.there_dow, "");
}

// The date has to be checked before anything is stored. A finished pass would set the difference
// to 600, hide both daylight-saving labels and replace both weekday texts, so each old value that
// survives shows that nothing was written before the throw.
TEST_F(time_diff_test, an_impossible_date_fails_and_changes_nothing) {
    set_zones(0, 2, -100, 0);
    state.clocks.display_date = 230;
    state.clocks.time_diff = 123;
    state.clocks.labels.here_dst_visible = true; // a finished pass would clear it (rule 2)
    state.clocks.labels.there_dst_visible = true;
    state.clocks.labels.here_dow = "old here";
    state.clocks.labels.there_dow = "old there";

    EXPECT_EQ(error_of<date_error>([&] { calc_time_diff(state, world.sv, 600); }), "Invalid date");
    EXPECT_EQ(state.clocks.time_diff, 123);
    EXPECT_TRUE(state.clocks.labels.here_dst_visible);
    EXPECT_TRUE(state.clocks.labels.there_dst_visible);
    EXPECT_EQ(state.clocks.labels.here_dow, "old here");
    EXPECT_EQ(state.clocks.labels.there_dow, "old there");
}

// ---- the current city's date from the standard offsets -----------------------

struct date_case {
    const char* name;
    std::int32_t home_offset, there_offset;
    std::int32_t display_date;
    // Minutes after midnight at home; values such as -1 and 1440 step just over the day's edges.
    std::int32_t t;
    std::int32_t expected;
};

class other_city_date_test : public time_diff_test, public ::testing::WithParamInterface<date_case> {};

TEST_P(other_city_date_test, moves_at_most_one_day_across_month_and_year_ends) {
    const date_case& c = GetParam();
    // Daylight-saving rules must not count here: both zones would shift.
    set_zones(c.home_offset, 0, c.there_offset, 1);
    state.clocks.display_date = c.display_date;
    // The year 2000 is a leap year, so 29 February passes the check, and date_number turns the
    // result back into month times 100 plus day for the comparison.
    EXPECT_EQ(date_number(other_zone_date(state.data.zone_table[0], state.data.zone_table[1],
                                          checked_date(2000, state.clocks.display_date), c.t)),
              c.expected);
}

// Only the standard offsets decide the date. From 50 to -100 is 900 minutes, and 1200 + 900 = 2100
// reaches the next day; from 0 to 100 is -600, and 300 - 600 = -300 falls on the day before. In
// the last row an hour of daylight saving would carry 1410 to 1470 and so to 30 March, but the
// date must stay at the 29th.
INSTANTIATE_TEST_SUITE_P(roll_overs, other_city_date_test,
                         ::testing::Values(date_case{"new_years_eve_forward", 0, 0, 1231, 1440, 101},
                                           date_case{"new_year_back", 0, 0, 101, -1, 1231},
                                           date_case{"march_first_back_to_leap_day", 0, 0, 301, -1, 229},
                                           date_case{"feb_28_forward_to_leap_day", 0, 0, 228, 1440, 229},
                                           date_case{"leap_day_forward", 0, 0, 229, 1440, 301},
                                           date_case{"thirty_day_month_back", 0, 0, 501, -1, 430},
                                           date_case{"thirty_one_day_month_forward", 0, 0, 1031, 1440, 1101},
                                           date_case{"midnight_keeps_the_day", 0, 0, 615, 0, 615},
                                           date_case{"last_minute_keeps_the_day", 0, 0, 615, 1439, 615},
                                           date_case{"home_west_pushes_forward", 50, -100, 1025, 1200, 1026},
                                           date_case{"there_west_pulls_back", 0, 100, 615, 300, 614},
                                           date_case{"daylight_saving_not_counted", 0, 0, 329, 1410, 329}),
                         [](const auto& row) { return std::string(row.param.name); });

struct bad_date_case {
    const char* name;
    std::int32_t display_date;
};

class bad_date_test : public time_diff_test, public ::testing::WithParamInterface<bad_date_case> {};

TEST_P(bad_date_test, throws_invalid_date) {
    state.clocks.display_date = GetParam().display_date;
    EXPECT_EQ(error_of<date_error>([&] { clocks_moment(state, 2025, 600); }), "Invalid date");
}

// Both halves of the number are checked: 1301 has no such month, 1200 has day 0, and 431 and 1232
// run past the end of their months. 229 is not among them because 29 February is accepted in any
// year.
INSTANTIATE_TEST_SUITE_P(no_such_day_in_2000, bad_date_test,
                         ::testing::Values(bad_date_case{"feb_30", 230}, bad_date_case{"month_13", 1301},
                                           bad_date_case{"zero", 0}, bad_date_case{"april_31", 431},
                                           bad_date_case{"dec_32", 1232}, bad_date_case{"day_0", 1200},
                                           bad_date_case{"negative", -101}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- over values: the date at the other zone ----------------------------------

struct zone_date_case {
    const char* name;
    civil_date from_date;
    std::int32_t t;
    civil_date expected;
};

class other_zone_date_test : public ::testing::TestWithParam<zone_date_case> {};

TEST_P(other_zone_date_test, steps_a_day_and_carries_the_year) {
    const zone_date_case& c = GetParam();
    // The same zone on both sides makes the offset difference 0, so t alone decides whether the
    // date moves.
    const zone_rec plain{"Z", 0, 2, 0};
    EXPECT_EQ(other_zone_date(plain, plain, c.from_date, c.t), c.expected);
}

// Unlike the numbers above, these dates carry a year, which has to move with the day at the turn
// of the year in both directions.
INSTANTIATE_TEST_SUITE_P(
    roll_overs, other_zone_date_test,
    ::testing::Values(zone_date_case{"new_years_eve_forward", {2025, 12, 31}, 1440, {2026, 1, 1}},
                      zone_date_case{"new_year_back", {2025, 1, 1}, -1, {2024, 12, 31}},
                      zone_date_case{"same_day", {2025, 6, 15}, 720, {2025, 6, 15}},
                      // The date controls allow 29 February in any year.
                      zone_date_case{"feb_28_forward_in_a_common_year", {2025, 2, 28}, 1440, {2025, 2, 29}},
                      zone_date_case{"march_first_back_in_a_common_year", {2025, 3, 1}, -1, {2025, 2, 29}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- the day labels ---------------------------------------------------------------

struct label_case {
    const char* name;
    std::int32_t day_shift;
    // Numbered from 1 for Sunday to 7 for Saturday. It already belongs to the day named, so the
    // shift is not added to it again.
    int weekday; // of the day named
    const char* label;
};

class day_label_test : public ::testing::TestWithParam<label_case> {};

TEST_P(day_label_test, names_the_day_and_its_weekday) {
    const label_case& c = GetParam();
    const testing::fake_locale locale;
    EXPECT_EQ(day_label(c.day_shift, locale.long_day_name(c.weekday)), c.label);
}

// The shift only chooses the word, so 5 still gives Tomorrow. Days further apart get a date such
// as 3 Jan in a whole pass, as the two-day test expects.
INSTANTIATE_TEST_SUITE_P(shifts, day_label_test,
                         ::testing::Values(label_case{"tomorrow", 1, 1, "Tomorrow  (Sunday)"},
                                           label_case{"yesterday", -1, 7, "Yesterday  (Saturday)"},
                                           label_case{"same_day", 0, 4, "Today  (Wednesday)"},
                                           label_case{"only_the_sign_counts", 5, 4, "Tomorrow  (Wednesday)"}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- shift_time --------------------------------------------------------------

struct shift_case {
    const char* name;
    std::int32_t t, diff;
    bool here_active;
    // The same moment in 12-hour and in 24-hour mode. The am flag is filled in both, so 13:00
    // still carries false.
    clock_value h12, h24;
};

class shift_time_test : public ::testing::TestWithParam<shift_case> {};

TEST_P(shift_time_test, reduces_into_one_day_in_both_modes) {
    const shift_case& c = GetParam();
    EXPECT_EQ(shift_time(c.t, c.diff, c.here_active, false), c.h12) << "12-hour";
    EXPECT_EQ(shift_time(c.t, c.diff, c.here_active, true), c.h24) << "24-hour";
}

// The sum is brought into 0 to 1439 whatever its sign: -1500 becomes 1380, which is 23:00. When
// the current city's clock is active the difference is subtracted, so 360 - 600 = -240 becomes
// 1200, or 8 pm. The last two rows need more than 32 bits: twice INT_MAX is 4294967294, which
// leaves 254 minutes or 4:14, and INT_MIN negated is 2147483648, which leaves 128 or 2:08.
INSTANTIATE_TEST_SUITE_P(
    values, shift_time_test,
    ::testing::Values(shift_case{"midnight", 0, 0, true, {12, 0, true}, {0, 0, true}},
                      shift_case{"noon", 720, 0, true, {12, 0, false}, {12, 0, false}},
                      shift_case{"one_pm", 780, 0, true, {1, 0, false}, {13, 0, false}},
                      shift_case{"last_minute", 1439, 0, true, {11, 59, false}, {23, 59, false}},
                      shift_case{"sum_1440_is_midnight", 1000, 440, true, {12, 0, true}, {0, 0, true}},
                      shift_case{"sum_minus_1_is_2359", 0, -1, true, {11, 59, false}, {23, 59, false}},
                      shift_case{"sum_minus_1500_is_2300", 0, -1500, true, {11, 0, false}, {23, 0, false}},
                      shift_case{"several_days_ahead", 30, 3 * 1440, true, {12, 30, true}, {0, 30, true}},
                      shift_case{"there_active_subtracts", 360, 600, false, {8, 0, false}, {20, 0, false}},
                      shift_case{"there_active_negative_diff", 0, -90, false, {1, 30, true}, {1, 30, true}},
                      shift_case{"huge_sum", INT_MAX, INT_MAX, true, {4, 14, true}, {4, 14, true}},
                      shift_case{
                          "negating_the_smallest_diff", 0, INT_MIN, false, {2, 8, true}, {2, 8, true}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
