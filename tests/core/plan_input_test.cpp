// Reading the planner's working hours as typed.

#include "timecalc/plan_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace horavia {
namespace {

// An empty expected value means the text must be refused.
struct hours_case {
    const char* name;
    const char* text;
    std::optional<day_span> expected;
};

void PrintTo(const hours_case& c, std::ostream* os) {
    *os << c.name;
}

class working_hours_test : public ::testing::TestWithParam<hours_case> {};

// Comparing optionals checks both whether the text was accepted and, if so, the span itself.
TEST_P(working_hours_test, reads_the_hours) {
    EXPECT_EQ(parse_working_hours(GetParam().text), GetParam().expected);
}

// Spans are in minutes from midnight: 8:30 is 8 x 60 + 30 = 510 and 17:45 is 1065. An end of 24 is
// allowed and gives 1440, the end of the day, while 24:30 would be 1470 and lie in the next one.
// The end must come after the start, so 9-9 fails as well as 17-9. Hours may have one digit,
// minutes need two.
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
