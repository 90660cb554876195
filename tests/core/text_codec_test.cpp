/*
 * Converts text between Windows-1252 and UTF-8 in both directions and compares the results with
 * fixed expectations. One test sends all 256 byte values out and back. A table of pairs then pins
 * the exact form on each side, and a second table covers UTF-8 that is malformed or has no
 * counterpart in the code page, which must turn into question marks. Each row's label doubles as
 * its test name, so labels must be unique within a suite and hold just letters, digits and
 * underscores.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace horavia {
namespace {

TEST(text_codec, every_byte_survives_the_way_to_utf8_and_back) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = cp1252_to_utf8(all);
    EXPECT_EQ(utf8_to_cp1252(utf8), all);
}

struct mapping_case {
    const char* label;
    std::string cp1252;
    std::string utf8;
    friend void PrintTo(const mapping_case& c, std::ostream* os) { *os << c.label; }
};

class text_codec_mapping : public ::testing::TestWithParam<mapping_case> {};

// The round trip above would still pass if both directions shared one wrong table entry, so each
// direction is held to a literal here.
TEST_P(text_codec_mapping, maps_both_ways) {
    EXPECT_EQ(cp1252_to_utf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(utf8_to_cp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    text_codec, text_codec_mapping,
    ::testing::Values(mapping_case{"ascii", "Tokyo 12", "Tokyo 12"}, mapping_case{"euro", "\x80", "\u20ac"},
                      mapping_case{"low_quote", "\x82", "\u201a"}, mapping_case{"s_caron", "\x8a", "\u0160"},
                      mapping_case{"z_caron", "\x8e", "\u017d"}, mapping_case{"left_quote", "\x91", "\u2018"},
                      mapping_case{"em_dash", "\x97", "\u2014"}, mapping_case{"trade_mark", "\x99", "\u2122"},
                      mapping_case{"y_diaeresis", "\x9f", "\u0178"},
                      mapping_case{"undefined_81_as_c1_control", "\x81", "\xc2\x81"},
                      mapping_case{"undefined_9d_as_c1_control", "\x9d", "\xc2\x9d"},
                      mapping_case{"no_break_space", "\xa0", "\u00a0"},
                      mapping_case{"latin1_part", "Z\xfcrich S\xe3o Paulo \xff",
                                   "Z\u00fcrich S\u00e3o Paulo \u00ff"}),
    [](const auto& row) { return std::string(row.param.label); });

struct unmappable_case {
    const char* label;
    std::string utf8;
    std::string cp1252;
    friend void PrintTo(const unmappable_case& c, std::ostream* os) { *os << c.label; }
};

class text_codec_unmappable : public ::testing::TestWithParam<unmappable_case> {};

TEST_P(text_codec_unmappable, becomes_question_marks) {
    EXPECT_EQ(utf8_to_cp1252(GetParam().utf8), GetParam().cp1252);
}

// A sequence of the right length that encodes a forbidden value gives one mark for all its bytes,
// as with E0 80 AF. C0 cannot start a sequence, so C0 AF gives one mark per byte. A sequence cut
// short also gives one mark, and the byte that broke it is read afresh: E2 82 z becomes ?z.
INSTANTIATE_TEST_SUITE_P(
    text_codec, text_codec_unmappable,
    ::testing::Values(unmappable_case{"cjk", "a\u65e5b", "a?b"}, unmappable_case{"emoji", "\U0001F600", "?"},
                      // U+0080 has no form: byte 0x80 is the euro sign.
                      unmappable_case{"c1_control_taken_by_the_code_page", "\xc2\x80", "?"},
                      unmappable_case{"lone_continuation_byte", "a\x80z", "a?z"},
                      unmappable_case{"cut_short_at_the_end", "a\xe2\x82", "a?"},
                      unmappable_case{"cut_short_before_ascii", "\xe2\x82z", "?z"},
                      unmappable_case{"overlong_slash", "\xc0\xaf", "??"},
                      unmappable_case{"overlong_three_bytes", "\xe0\x80\xaf", "?"},
                      unmappable_case{"surrogate", "\xed\xa0\x80", "?"},
                      unmappable_case{"beyond_unicode", "\xf4\x90\x80\x80", "?"},
                      unmappable_case{"invalid_lead_byte", "\xff", "?"}),
    [](const auto& row) { return std::string(row.param.label); });

} // namespace
} // namespace horavia
