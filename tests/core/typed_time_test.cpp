/*
 * Tests the readers of single typed parts: a clock time, a date, a bare hour and the word "now".
 * Times come back as minutes after midnight, and nullopt marks text that is refused. A date is
 * read in two steps, first the text and then its place relative to a given today, so the results
 * do not depend on the day the tests run. The two time readers share one row type but have
 * separate tables, since a bare hour such as "9" is accepted by just one of them.
 */
#include "timecalc/typed_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "support/civil_date_print.h"

namespace horavia {
namespace {

// nullopt as the expected value means the text must be refused, so good and bad texts can sit in
// one table.
struct time_case {
    const char* text;
    std::optional<std::int32_t> minutes;
};

class parse_clock_time_test : public ::testing::TestWithParam<time_case> {};

// Adding am or pm limits the hour to 1 to 12, with 12 counting as 0: "12:59 AM" is 59, and "9:05
// pm" is 9 * 60 + 5 + 720 = 1265. "13:00pm" and "0:30am" are therefore refused.
TEST_P(parse_clock_time_test, reads_24_hour_and_am_pm_forms) {
    EXPECT_EQ(parse_clock_time(GetParam().text), GetParam().minutes) << GetParam().text;
}

// Minutes need two digits ("9:5" is refused) and a colon is required ("905" is refused). Signs and
// trailing letters are refused too, so a reader that stops at the first odd character would fail
// here.
INSTANTIATE_TEST_SUITE_P(cases, parse_clock_time_test,
                         ::testing::Values(time_case{"0:00", 0}, time_case{"9:05", 545},
                                           time_case{"09:05", 545}, time_case{"23:59", 1439},
                                           time_case{"12:00am", 0}, time_case{"12:59 AM", 59},
                                           time_case{"12:00pm", 720}, time_case{"1:00pm", 780},
                                           time_case{"9:05  pm", 1265}, time_case{"11:59Pm", 1439},
                                           time_case{"24:00", std::nullopt}, time_case{"25:00", std::nullopt},
                                           time_case{"9:60", std::nullopt}, time_case{"9:5", std::nullopt},
                                           time_case{"905", std::nullopt}, time_case{"13:00pm", std::nullopt},
                                           time_case{"0:30am", std::nullopt}, time_case{":30", std::nullopt},
                                           time_case{"9:05 xm", std::nullopt},
                                           time_case{"9:05pmx", std::nullopt}, time_case{"am", std::nullopt},
                                           time_case{"+9:05", std::nullopt}, time_case{"", std::nullopt}));

// ---- a date with its year --------------------------------------------------------

struct real_date_case {
    // One typed date and the day it stands for; nullopt where there is no such day or the form is
    // not accepted.
    const char* name;
    const char* text;
    std::optional<civil_date> expected; // on 24 December 2026
};

void PrintTo(const real_date_case& c, std::ostream* os) {
    *os << c.name;
}

class typed_date_test : public ::testing::TestWithParam<real_date_case> {};

TEST_P(typed_date_test, reads_the_date_with_its_year) {
    const std::optional<typed_date> typed = parse_typed_date(GetParam().text);
    // Either step may refuse: the parser may reject the text, or the date may not exist once its
    // year is known. Both end in nullopt, so a row does not fix which step does it.
    EXPECT_EQ(typed ? typed_date_on(*typed, civil_date{2026, 12, 24}) : std::nullopt, GetParam().expected);
}

// On 24 December 2026 "24-12" is today, while "23-12" has gone by and means 2027. "29-2" passes
// over 2027, which has no such day, and lands in 2028. Typed years need four digits. 2100 is
// divisible by 100 but not by 400, so it has no 29 February, while 2000 has one.
INSTANTIATE_TEST_SUITE_P(
    forms, typed_date_test,
    ::testing::Values(
        // DAY-MONTH: its next occurrence, today included.
        real_date_case{"day_month_still_ahead_this_year", "31-12", civil_date{2026, 12, 31}},
        real_date_case{"day_month_today", "24-12", civil_date{2026, 12, 24}},
        real_date_case{"day_month_passed_is_next_years", "10-3", civil_date{2027, 3, 10}},
        real_date_case{"yesterday_is_next_years", "23-12", civil_date{2027, 12, 23}},
        real_date_case{"leap_day_is_the_next_leap_years", "29-2", civil_date{2028, 2, 29}},
        real_date_case{"one_digit_day_and_month", "5-3", civil_date{2027, 3, 5}},
        // With the year: as given, past years included.
        real_date_case{"day_month_year", "10-3-2027", civil_date{2027, 3, 10}},
        real_date_case{"year_month_day", "2027-03-10", civil_date{2027, 3, 10}},
        real_date_case{"a_past_year", "2019-07-04", civil_date{2019, 7, 4}},
        real_date_case{"leap_day_of_a_leap_year", "29-02-2028", civil_date{2028, 2, 29}},
        real_date_case{"leap_day_of_a_common_year", "29-02-2027", std::nullopt},
        real_date_case{"leap_day_in_a_century_year", "2100-02-29", std::nullopt},
        real_date_case{"leap_day_in_a_400th_year", "2000-02-29", civil_date{2000, 2, 29}},
        real_date_case{"thirty_first_of_april", "31-04-2026", std::nullopt},
        real_date_case{"thirty_first_of_april_without_year", "31-4", std::nullopt},
        real_date_case{"month_thirteen", "2026-13-01", std::nullopt},
        real_date_case{"day_zero", "0-5", std::nullopt},
        real_date_case{"two_digit_year", "10-3-27", std::nullopt},
        real_date_case{"year_zero", "0000-03-10", std::nullopt},
        real_date_case{"slashes", "10/3/2027", std::nullopt},
        real_date_case{"blank_inside", "10- 3", std::nullopt},
        real_date_case{"trailing_dash", "10-3-", std::nullopt}, real_date_case{"empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<real_date_case>& row) { return std::string(row.param.name); });

// ---- times as typed on the command line -------------------------------------------

class parse_typed_time_test : public ::testing::TestWithParam<time_case> {};

// Takes the clock forms as well as a lone hour, with or without am or pm: "9 pm" is (9 + 12) * 60
// = 1260.
TEST_P(parse_typed_time_test, takes_bare_hours_too) {
    EXPECT_EQ(parse_typed_time(GetParam().text), GetParam().minutes) << GetParam().text;
}

// "930" is refused, not read as 9:30, and "24" is refused like "24:00". The 12-hour limits hold
// for bare hours too: "12am" is 0, while "0am" and "13pm" are refused.
INSTANTIATE_TEST_SUITE_P(cases, parse_typed_time_test,
                         ::testing::Values(time_case{"9", 540}, time_case{"09", 540}, time_case{"21", 1260},
                                           time_case{"0", 0}, time_case{"9am", 540}, time_case{"9 pm", 1260},
                                           time_case{"12am", 0}, time_case{"12 PM", 720},
                                           time_case{"9:30", 570}, time_case{"6:30 pm", 1110},
                                           time_case{"24", std::nullopt}, time_case{"13pm", std::nullopt},
                                           time_case{"0am", std::nullopt}, time_case{"930", std::nullopt},
                                           time_case{"9h", std::nullopt}, time_case{"", std::nullopt},
                                           time_case{"am", std::nullopt}));

// Case and surrounding blanks do not matter, but the whole word must match: "nowhere" begins with
// "now" and is still refused.
TEST(is_now_word_test, takes_now_in_any_case) {
    EXPECT_TRUE(is_now_word("now"));
    EXPECT_TRUE(is_now_word(" NOW "));
    EXPECT_TRUE(is_now_word("Now"));
    EXPECT_FALSE(is_now_word("nowhere"));
    EXPECT_FALSE(is_now_word(""));
}

} // namespace
} // namespace horavia
