/*
 * Checks that ascii_upper, for a string and for a single char, turns 'a' to 'z' into capitals and
 * keeps all other bytes, among them zero bytes and those above 127. Chosen strings come from a
 * table, and a loop goes through all 256 byte values.
 */
#include "platform/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace horavia {
namespace {

struct upper_case {
    const char* name;
    std::string text;
    std::string upper;
};

class ascii_upper_test : public ::testing::TestWithParam<upper_case> {};

TEST_P(ascii_upper_test, folds_only_a_to_z) {
    EXPECT_EQ(ascii_upper(GetParam().text), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(
    texts, ascii_upper_test,
    ::testing::Values(upper_case{"empty", "", ""}, upper_case{"letters", "London", "LONDON"},
                      upper_case{"capitals_stay", "UTC+10:00", "UTC+10:00"},
                      // The neighbours of both letter ranges: @ [ ` {
                      upper_case{"range_ends", "@AZ[`az{", "@AZ[`AZ{"},
                      // Windows-1252 "zürich", "é" and "ÿ": only the ASCII letters change.
                      upper_case{"cp1252_letters_stay", "z\xfcrich \xe9\xff", "Z\xfcRICH \xe9\xff"},
                      // UTF-8 "ä": its two bytes are left alone.
                      upper_case{"utf8_bytes_stay", "m\xc3\xa4r", "M\xc3\xa4R"},
                      upper_case{"embedded_nul_kept", std::string("a\0b", 3), std::string("A\0B", 3)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ascii_upper_char, changes_no_byte_but_the_26_small_letters) {
    for (int b = 0; b < 256; ++b) {
        // Where char is signed, a byte above 127 becomes negative here, such as 0xe9 to -23, so
        // the range test below uses b instead.
        const char c = static_cast<char>(b);
        // The small letters lie 32 above the capitals: 'a' is 97 and 'A' is 65.
        const char expected = (b >= 'a' && b <= 'z') ? static_cast<char>(b - 32) : c;
        EXPECT_EQ(ascii_upper(c), expected) << "byte " << b;
    }
}

} // namespace
} // namespace horavia
