// Reading the planner's date and working hours as typed.

#include "timecalc/plan_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace horavia {
namespace {

struct date_case {
    const char* name;
    const char* text;
    std::optional<civil_date> expected; // with 2026 as the running year
};

void PrintTo(const date_case& c, std::ostream* os) {
    *os << c.name;
}

class plan_date_test : public ::testing::TestWithParam<date_case> {};

TEST_P(plan_date_test, reads_the_date) {
    EXPECT_EQ(parse_plan_date(GetParam().text, 2026), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    forms, plan_date_test,
    ::testing::Values(
        date_case{"day_month_in_the_running_year", "25-10", civil_date{2026, 10, 25}},
        date_case{"one_digit_day_and_month", "5-3", civil_date{2026, 3, 5}},
        date_case{"day_month_year", "10-3-2027", civil_date{2027, 3, 10}},
        date_case{"year_month_day", "2027-03-10", civil_date{2027, 3, 10}},
        date_case{"leap_day_of_a_leap_year", "29-02-2028", civil_date{2028, 2, 29}},
        date_case{"leap_day_of_a_common_year", "29-02-2027", std::nullopt},
        date_case{"leap_day_in_a_century_year", "2100-02-29", std::nullopt},
        date_case{"leap_day_in_the_running_common_year", "29-2", std::nullopt},
        date_case{"thirty_first_of_april", "31-04-2026", std::nullopt},
        date_case{"month_thirteen", "2026-13-01", std::nullopt}, date_case{"day_zero", "0-5", std::nullopt},
        date_case{"two_digit_year", "10-3-27", std::nullopt}, date_case{"slashes", "10/3/2027", std::nullopt},
        date_case{"blank_inside", "10- 3", std::nullopt}, date_case{"trailing_dash", "10-3-", std::nullopt},
        date_case{"empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<date_case>& row) { return std::string(row.param.name); });

struct hours_case {
    const char* name;
    const char* text;
    std::optional<day_span> expected;
};

void PrintTo(const hours_case& c, std::ostream* os) {
    *os << c.name;
}

class working_hours_test : public ::testing::TestWithParam<hours_case> {};

TEST_P(working_hours_test, reads_the_hours) {
    EXPECT_EQ(parse_working_hours(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(forms, working_hours_test,
                         ::testing::Values(hours_case{"whole_hours", "9-17", day_span{540, 1020}},
                                           hours_case{"with_minutes", "8:30-17:45", day_span{510, 1065}},
                                           hours_case{"padded", "09:00-18:00", day_span{540, 1080}},
                                           hours_case{"to_midnight", "22-24", day_span{1320, 1440}},
                                           hours_case{"past_midnight", "22-24:30", std::nullopt},
                                           hours_case{"end_before_start", "17-9", std::nullopt},
                                           hours_case{"empty_span", "9-9", std::nullopt},
                                           hours_case{"one_hour_only", "9", std::nullopt},
                                           hours_case{"minutes_of_one_digit", "9:0-17", std::nullopt},
                                           hours_case{"sixty_minutes", "9:60-17", std::nullopt},
                                           hours_case{"words", "nine-five", std::nullopt}),
                         [](const ::testing::TestParamInfo<hours_case>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace horavia
