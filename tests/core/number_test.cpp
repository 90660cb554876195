/*
 * Checks the conversion of text to a 32-bit signed integer with two tables. Rows of the first must
 * give a value; rows of the second must throw a convert_error, whose message error_of hands back
 * for comparison.
 */
#include "platform/number.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "support/error_of.h"

namespace horavia {
namespace {

using testing::error_of;

struct good_case {
    const char* label;
    std::string text;
    std::int32_t value;
    // Found by googletest through the argument's type, so a failure shows the label in place of
    // the raw text.
    friend void PrintTo(const good_case& c, std::ostream* os) { *os << c.label; }
};

class str_to_int_good : public ::testing::TestWithParam<good_case> {};

TEST_P(str_to_int_good, converts) {
    EXPECT_EQ(str_to_int(GetParam().text), GetParam().value);
}

// Forty zeros before the 1 show that the value decides and not the number of digits. The smallest
// value has a magnitude one above the largest, so it cannot be built as a positive 32-bit number
// and then negated.
INSTANTIATE_TEST_SUITE_P(number, str_to_int_good,
                         ::testing::Values(good_case{"plain", "42", 42},
                                           good_case{"leading_blanks", "   9", 9},
                                           good_case{"leading_tab", "\t9", 9}, good_case{"plus", "+3", 3},
                                           good_case{"minus", "-3", -3},
                                           good_case{"leading_zeros", "0009", 9},
                                           good_case{"many_leading_zeros", std::string(40, '0') + "1", 1},
                                           good_case{"largest", "2147483647", 2147483647},
                                           good_case{"smallest", "-2147483648", -2147483648}),
                         [](const auto& row) { return std::string(row.param.label); });

class str_to_int_bad : public ::testing::TestWithParam<std::pair<const char*, std::string>> {};

// The message quotes the text untrimmed: "12 " is reported with its blank, and empty text as a
// pair of quotes with nothing between.
TEST_P(str_to_int_bad, names_the_original_text) {
    const std::string& text = GetParam().second;
    EXPECT_EQ(error_of<convert_error>([&] { str_to_int(text); }),
              "'" + text + "' is not a valid integer value");
}

// Blanks are accepted in front but not behind or after a sign. The last row exceeds even 64 bits,
// so a wider accumulator alone would not catch it.
INSTANTIATE_TEST_SUITE_P(number, str_to_int_bad,
                         ::testing::Values(std::pair<const char*, std::string>{"empty", ""},
                                           std::pair<const char*, std::string>{"blanks_only", "   "},
                                           std::pair<const char*, std::string>{"trailing_blank", "12 "},
                                           std::pair<const char*, std::string>{"letter", "1a"},
                                           std::pair<const char*, std::string>{"sign_only", "-"},
                                           std::pair<const char*, std::string>{"blank_after_sign", "- 1"},
                                           std::pair<const char*, std::string>{"two_signs", "--1"},
                                           std::pair<const char*, std::string>{"too_big", "2147483648"},
                                           std::pair<const char*, std::string>{"too_small", "-2147483649"},
                                           std::pair<const char*, std::string>{"far_too_big",
                                                                               "99999999999999999999"}),
                         [](const auto& row) { return std::string(row.param.first); });

} // namespace
} // namespace horavia
