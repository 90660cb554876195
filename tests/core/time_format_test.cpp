/*
 * Checks how a strftime-style format is judged as 24-hour or 12-hour, and that the same answer
 * comes through a locale. A table of formats drives one parameterised test, each row giving its
 * own test name. A second test flips the flag of a fake locale both ways, so a reader with a fixed
 * answer would fail.
 */
#include "platform/time_format.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fakes.h"

namespace horavia {
namespace {

// ---- is_24_hour_format ---------------------------------------------------------

struct format_case {
    const char* name;
    const char* format;
    bool hrs24;
};

class time_format_test : public ::testing::TestWithParam<format_case> {};

TEST_P(time_format_test, tells_the_hour_convention) {
    EXPECT_EQ(is_24_hour_format(GetParam().format), GetParam().hrs24) << GetParam().format;
}

// A 12-hour sign outweighs %H, so "%H:%M %p" is false. In "%%H" the percent is literal and H plain
// text, giving false; "%%%H" is a literal percent, then a real %H, giving true.
INSTANTIATE_TEST_SUITE_P(
    formats, time_format_test,
    ::testing::Values(
        format_case{"c_locale", "%H:%M:%S", true}, format_case{"k_hour", "%k:%M", true},
        format_case{"r_upper", "%R", true}, format_case{"t_upper", "%T", true},
        format_case{"us_r_lower", "%r", false}, format_case{"i_with_p", "%I:%M:%S %p", false},
        format_case{"l_hour", "%l:%M", false}, format_case{"lower_p", "%H:%M %P", false},
        format_case{"both_kinds_12_wins", "%H:%M %p", false},
        format_case{"alt_digits_24", "%OH:%OM:%OS", true}, format_case{"alt_digits_12", "%OI:%OM %p", false},
        format_case{"glibc_flags", "%-H.%M", true}, format_case{"padding_flag_12", "%_I:%M %p", false},
        format_case{"literal_percent_then_H", "%%H:%M", false},
        format_case{"literal_percent_then_p", "%H %%p", true},
        format_case{"escaped_percent_before_H", "%%%H", true}, format_case{"no_hour_at_all", "%M:%S", false},
        format_case{"empty", "", false}, format_case{"dangling_percent", "%H%", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(read_time_format_test, follows_the_locale) {
    testing::fake_locale locale;
    locale.hrs24 = true;
    EXPECT_TRUE(read_time_format(locale));
    locale.hrs24 = false;
    EXPECT_FALSE(read_time_format(locale));
}

} // namespace
} // namespace horavia
