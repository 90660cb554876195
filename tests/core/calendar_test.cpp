/*
 * Checks calendar arithmetic against tables of known dates: day numbers and back, weekdays, month
 * lengths, steps of one day and the UTC instant of a clock reading. Each table row is a struct
 * that GoogleTest hands to its suite's one test body through GetParam, and the row's fields also
 * give the test its name. The rows gather around leap days, century years, dates before 1970 and
 * the ends of months and years.
 */
#include "timecalc/calendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/services.h"
#include "support/civil_date_print.h"

namespace horavia {

// GoogleTest finds this printer by argument-dependent lookup, so it stands in horavia and outside
// the unnamed namespace. It makes a failed comparison show a month and day such as 2/29.
void PrintTo(const month_day& d, std::ostream* os) {
    *os << d.month << "/" << d.day;
}

namespace {

// ---- days_from_civil and back ----------------------------------------------------

struct day_number_case {
    const char* name;
    // These may name a day that does not exist, such as month 13 or 29 February 2023; back then
    // holds the real date it rolls over to.
    std::int64_t year, month, day;
    std::int64_t days; // after 1 January 1970
    month_day back;    // the month and day of civil_date_of_days(days)
};

class day_number_test : public ::testing::TestWithParam<day_number_case> {};

TEST_P(day_number_test, counts_days_from_1970_and_back) {
    const day_number_case& c = GetParam();
    EXPECT_EQ(days_from_civil(c.year, c.month, c.day), c.days);
    const civil_date back = civil_date_of_days(c.days);
    // Only the month and day are compared, as month_day has no year; civil_date_of_days_test below
    // covers the year. The casts avoid a narrowing conversion inside the braces.
    EXPECT_EQ((month_day{static_cast<std::uint16_t>(back.month), static_cast<std::uint16_t>(back.day)}),
              c.back);
}

// Fields out of range are expected to carry over. 1 January 2023 is day 19358, and 31 + 28 days
// later is 19417, so 29 February 2023 gets that number and comes back as 1 March. In the same way
// day 0 of March 2024 is 19782, the leap day before it.
INSTANTIATE_TEST_SUITE_P(
    dates, day_number_test,
    ::testing::Values(day_number_case{"epoch", 1970, 1, 1, 0, {1, 1}},
                      day_number_case{"day_before_epoch", 1969, 12, 31, -1, {12, 31}},
                      day_number_case{"leap_day_2000", 2000, 2, 29, 11016, {2, 29}},
                      day_number_case{"century_2100_has_no_leap_day", 2100, 3, 1, 47541, {3, 1}},
                      day_number_case{"feb_29_of_a_common_year_is_march_1", 2023, 2, 29, 19417, {3, 1}},
                      day_number_case{"month_13_is_january_next_year", 2000, 13, 1, 11323, {1, 1}},
                      day_number_case{"month_0_is_december_before", 2001, 0, 31, 11322, {12, 31}},
                      day_number_case{"day_0_is_the_last_of_the_month_before", 2024, 3, 0, 19782, {2, 29}},
                      day_number_case{"year_one", 1, 1, 1, -719162, {1, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- civil_date_of_days: the year too ------------------------------------------

struct civil_case {
    const char* name;
    std::int64_t days;
    civil_date date;
};

class civil_date_of_days_test : public ::testing::TestWithParam<civil_case> {};

// Each row holds a real date, so both directions can be compared in full, the year included.
TEST_P(civil_date_of_days_test, gives_year_month_and_day) {
    const civil_case& c = GetParam();
    EXPECT_EQ(civil_date_of_days(c.days), c.date);
    EXPECT_EQ(days_from_civil(c.date.year, c.date.month, c.date.day), c.days);
}

// From 29 February 2000, day 11016, the months March to December take 306 days. That makes 31
// December day 11322 and 1 January 2001 day 11323, where the year must change.
INSTANTIATE_TEST_SUITE_P(dates, civil_date_of_days_test,
                         ::testing::Values(civil_case{"epoch", 0, {1970, 1, 1}},
                                           civil_case{"day_before_epoch", -1, {1969, 12, 31}},
                                           civil_case{"leap_day_2000", 11016, {2000, 2, 29}},
                                           // January and February count with the year before in the era.
                                           civil_case{"january_after_a_leap_day", 11323, {2001, 1, 1}},
                                           civil_case{"century_2100", 47541, {2100, 3, 1}},
                                           civil_case{"year_one", -719162, {1, 1, 1}}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- weekday_of ------------------------------------------------------------

struct weekday_case {
    const char* name;
    int year, month, day;
    int weekday; // 1 Sunday .. 7 Saturday
};

class weekday_of_test : public ::testing::TestWithParam<weekday_case> {};

TEST_P(weekday_of_test, numbers_the_week_from_sunday) {
    const weekday_case& c = GetParam();
    EXPECT_EQ(weekday_of(c.year, c.month, c.day), c.weekday);
}

// The epoch was a Thursday, 5 when Sunday is 1, and the day before it must give 4 although its day
// number is negative. A leap day wrongly counted in 2100 would turn 1 March from Monday, 2, into
// 3.
INSTANTIATE_TEST_SUITE_P(
    dates, weekday_of_test,
    ::testing::Values(weekday_case{"sunday_is_1", 2025, 6, 15, 1},
                      weekday_case{"saturday_is_7", 2025, 6, 14, 7}, weekday_case{"leap_day", 2024, 2, 29, 5},
                      weekday_case{"epoch", 1970, 1, 1, 5}, weekday_case{"day_before_epoch", 1969, 12, 31, 4},
                      weekday_case{"century_1900_not_leap", 1900, 3, 1, 5},
                      weekday_case{"century_2100_not_leap", 2100, 3, 1, 2},
                      weekday_case{"year_2000_is_leap", 2000, 1, 1, 7}, weekday_case{"year_one", 1, 1, 1, 2},
                      weekday_case{"year_9999", 9999, 12, 31, 6}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- month_length ----------------------------------------------------------------

struct month_case {
    int month, year, days;
};

class month_length_test : public ::testing::TestWithParam<month_case> {};

TEST_P(month_length_test, keeps_the_century_rule) {
    EXPECT_EQ(month_length(GetParam().year, GetParam().month), GetParam().days);
}

// 1900 and 2100 divide by 100 but not by 400, so February has 28 days; 2000 divides by 400 and has
// 29. Months 0 and 13 are expected to give 0 days.
INSTANTIATE_TEST_SUITE_P(
    months, month_length_test,
    ::testing::Values(month_case{2, 2000, 29}, month_case{2, 1900, 28}, month_case{2, 2100, 28},
                      month_case{2, 2024, 29}, month_case{2, 2023, 28}, month_case{2, 9999, 28},
                      month_case{4, 2023, 30}, month_case{11, 2023, 30}, month_case{1, 2023, 31},
                      month_case{8, 2023, 31}, month_case{12, 9999, 31}, month_case{0, 2023, 0},
                      month_case{13, 2023, 0}),
    [](const auto& row) {
        // Test names must be unique within the suite and take only letters, digits and
        // underscores, hence a form such as m2_y2000.
        return "m" + std::to_string(row.param.month) + "_y" + std::to_string(row.param.year);
    });

// ---- previous_day and next_day ------------------------------------------------

struct step_case {
    const char* name;
    month_day day;
    // Tells whether February has 29 days. The results carry no year, so a caller that steps over
    // New Year has to change the year itself.
    std::uint16_t year;
    month_day before, after;
};

class day_step_test : public ::testing::TestWithParam<step_case> {};

TEST_P(day_step_test, crosses_month_and_year_ends_within_the_year) {
    const step_case& c = GetParam();
    EXPECT_EQ(previous_day(c.day, c.year), c.before);
    EXPECT_EQ(next_day(c.day, c.year), c.after);
}

// The rows for 1 March come as a pair: the step back lands on 29 February in 2000 and on the 28th
// in 2023. At New Year the day wraps both ways, {1, 1} back to {12, 31} and {12, 31} on to {1, 1}.
INSTANTIATE_TEST_SUITE_P(
    steps, day_step_test,
    ::testing::Values(step_case{"mid_month", {6, 15}, 2000, {6, 14}, {6, 16}},
                      step_case{"year_ends_wrap_without_a_year", {1, 1}, 2000, {12, 31}, {1, 2}},
                      step_case{"new_years_eve", {12, 31}, 2000, {12, 30}, {1, 1}},
                      step_case{"leap_day", {2, 29}, 2000, {2, 28}, {3, 1}},
                      step_case{"march_first_in_a_leap_year", {3, 1}, 2000, {2, 29}, {3, 2}},
                      step_case{"march_first_in_a_common_year", {3, 1}, 2023, {2, 28}, {3, 2}},
                      step_case{"feb_28_in_a_common_year", {2, 28}, 2023, {2, 27}, {3, 1}},
                      step_case{"thirty_day_month_end", {4, 30}, 2000, {4, 29}, {5, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- the instant of a clock reading --------------------------------------------

TEST(utc_seconds_of, takes_the_offset_off_the_reading) {
    local_time berlin{2026, 7, 10, 14, 15, 30, 250};
    berlin.utc_offset = 7200;
    // 10 July 2026 is day 20644, and 12:15:30 is 44130 seconds, so the sum is 20644 * 86400 +
    // 44130. The 250 milliseconds do not count.
    EXPECT_EQ(utc_seconds_of(berlin), 1783685730); // 12:15:30 UTC
    local_time no_offset = berlin;
    // A reading without an offset has nothing taken off, so the result is larger by Berlin's 7200
    // seconds.
    no_offset.utc_offset.reset();
    EXPECT_EQ(utc_seconds_of(no_offset), 1783685730 + 7200) << "counts as UTC";
    local_time honolulu{1969, 12, 31, 14, 0, 0, 0};
    honolulu.utc_offset = -36000;
    // Day -1 gives -86400, 14:00 adds 50400, and taking off the offset of -36000 adds the rest,
    // which makes exactly 0.
    EXPECT_EQ(utc_seconds_of(honolulu), 0) << "the evening before 1970 there";
}

} // namespace
} // namespace horavia
