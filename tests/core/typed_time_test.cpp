#include "timecalc/typed_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>

#include "support/civil_date_print.h"

namespace horavia {
namespace {

struct time_case {
    const char* text;
    std::optional<std::int32_t> minutes;
};

class parse_clock_time_test : public ::testing::TestWithParam<time_case> {};

TEST_P(parse_clock_time_test, reads_24_hour_and_am_pm_forms) {
    EXPECT_EQ(parse_clock_time(GetParam().text), GetParam().minutes) << GetParam().text;
}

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

struct date_case {
    const char* text;
    int year;
    std::optional<civil_date> date;
};

class parse_day_month_test : public ::testing::TestWithParam<date_case> {};

TEST_P(parse_day_month_test, accepts_only_days_of_the_year) {
    EXPECT_EQ(parse_day_month(GetParam().text, GetParam().year), GetParam().date) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    cases, parse_day_month_test,
    ::testing::Values(
        date_case{"25-10", 2025, civil_date{2025, 10, 25}}, date_case{"5-3", 2025, civil_date{2025, 3, 5}},
        date_case{"05-03", 2025, civil_date{2025, 3, 5}}, date_case{"31-12", 2025, civil_date{2025, 12, 31}},
        date_case{"29-02", 2024, civil_date{2024, 2, 29}}, date_case{"29-02", 2025, std::nullopt},
        date_case{"31-02", 2024, std::nullopt}, date_case{"31-04", 2025, std::nullopt},
        date_case{"0-1", 2025, std::nullopt}, date_case{"1-13", 2025, std::nullopt},
        date_case{"25/10", 2025, std::nullopt}, date_case{"25-10-2025", 2025, std::nullopt},
        date_case{"-10", 2025, std::nullopt}, date_case{"", 2025, std::nullopt},
        date_case{"1-1", 0, std::nullopt}, date_case{"1-1", 10000, std::nullopt}));

} // namespace
} // namespace horavia
