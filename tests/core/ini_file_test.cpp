/*
 * Tests reading and writing of INI text held in memory; no file is touched. parse_profile_int
 * turns a value's text into a 32-bit number or refuses it. An ini_document is built from text,
 * answers read_string by section and key, changes through write_string, and gives the whole text
 * back through content(). The write tests compare that text byte for byte, because a write may
 * touch only the line it sets, and a refused write must change nothing. Several then read the
 * result through a new document to show that both directions agree.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace horavia {
namespace {

// ---- integers -------------------------------------------------------------

struct int_case {
    const char* name;
    const char* text; // the value as it stands in the file, after "Key="
    // The value of def here means that the text must be refused.
    std::int32_t expected;
};

// No accepted row gives this number, so a refusal cannot be mistaken for a parsed value.
constexpr std::int32_t def = -77;

class profile_int_test : public ::testing::TestWithParam<int_case> {};

TEST_P(profile_int_test, reads_the_value_or_says_it_is_none) {
    std::int32_t value = def;
    // Setting it again on refusal keeps the test independent of what a failed call leaves in
    // value.
    if (!parse_profile_int(GetParam().text, value))
        value = def;
    EXPECT_EQ(value, GetParam().expected);
}

// Decimal text must fit a signed 32-bit number, so 2147483648 is refused. Hex may fill all 32 bits
// and is then read as signed: $FFFFFFFF gives -1, while $100000000 needs a 33rd bit and is
// refused. A sign goes with decimal only. The smallest value is written as -2147483647 - 1 because
// 2147483648 does not fit an int before the minus applies.
INSTANTIATE_TEST_SUITE_P(
    texts, profile_int_test,
    ::testing::Values(
        int_case{"decimal", "5", 5}, int_case{"negative", "-3", -3}, int_case{"plus_sign", "+12", 12},
        int_case{"dollar_hex", "$1F", 31}, int_case{"zero_x_hex", "0x05", 5},
        int_case{"upper_zero_x_hex", "0X1f", 31}, int_case{"word", "yes", def}, int_case{"empty", "", def},
        int_case{"blanks_around", " 7 ", 7}, int_case{"too_large", "99999999999", def},
        int_case{"int32_max", "2147483647", 2147483647}, int_case{"one_past_int32_max", "2147483648", def},
        int_case{"int32_min", "-2147483648", -2147483647 - 1},
        int_case{"hex_wraps_to_negative", "$FFFFFFFF", -1}, int_case{"hex_past_32_bits", "$100000000", def},
        int_case{"dollar_alone", "$", def}, int_case{"zero_x_alone", "0x", def},
        int_case{"sign_before_hex", "-$1F", def}, int_case{"trailing_letter", "5x", def},
        int_case{"inner_blank", "1 2", def}, int_case{"sign_alone", "-", def}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- reading ----------------------------------------------------------------

TEST(ini_document, reading_ignores_case_blanks_comments_and_other_sections) {
    // Each line for the same key holds a different number, so a wrong answer shows which line was
    // read: 8 the other section, 9 the comment, 4 the second key.
    const ini_document doc("Loose=1\r\n"
                           "[Other]\r\n"
                           "Home City Index=8\r\n"
                           "  [ params ]  \r\n"
                           "; Home City Index=9\r\n"
                           "  home city INDEX   =  3  \r\n"
                           "Home City Index=4\r\n"
                           "Name = New York\r\n");
    EXPECT_EQ(doc.read_string("Params", "Home City Index"), "3") << "first of two keys wins";
    EXPECT_EQ(doc.read_string("PARAMS", "name"), "New York");
    EXPECT_EQ(doc.read_string("Other", "Home City Index"), "8");
    EXPECT_EQ(doc.read_string("Params", "Loose"), "") << "lines before any section belong to none";
    // A missing key and a missing section both read as an empty string, so a caller cannot tell
    // them from a key with no value.
    EXPECT_EQ(doc.read_string("Params", "Missing"), "");
    EXPECT_EQ(doc.read_string("Nowhere", "Name"), "");
}

TEST(ini_document, long_values_are_cut_to_1023_characters) {
    // The 1500 characters come back as the first 1023. The writer refuses 1024 for the same
    // reason, as the bad_write rows show.
    EXPECT_EQ(ini_document("[S]\r\nK=" + std::string(1500, 'v') + "\r\n").read_string("S", "K"),
              std::string(1023, 'v'));
}

TEST(ini_document, lf_line_ends_read_like_cr_lf) {
    // The last line has no line end and must still be read.
    const ini_document doc("[Params]\nHints=0\nLocked=1");
    EXPECT_EQ(doc.read_string("Params", "Hints"), "0");
    EXPECT_EQ(doc.read_string("Params", "Locked"), "1");
}

// Old Mac editors end lines with CR alone.
TEST(ini_document, cr_alone_ends_a_line_and_added_lines_keep_it) {
    // Line ends are mixed on purpose: CR LF after "Locked=1" must count as one end, not as an
    // extra empty line.
    ini_document doc("[Params]\rHints=0\rLocked=1\r\n[Other]\rX=2");
    EXPECT_EQ(doc.read_string("Params", "Hints"), "0");
    EXPECT_EQ(doc.read_string("Params", "Locked"), "1");
    EXPECT_EQ(doc.read_string("Other", "X"), "2");
    ASSERT_TRUE(doc.write_string("Params", "Hint Form", "1"));
    // The new line ends in CR although the line above it ends in CR LF, and each old line keeps
    // its own end.
    EXPECT_EQ(doc.content(), "[Params]\rHints=0\rLocked=1\r\nHint Form=1\r[Other]\rX=2");
}

// ---- writing ----------------------------------------------------------------

// Writes each key of `values` into `doc` in order; false at the first refusal.
bool write_all(ini_document& doc, const std::string& section, const ini_values& values) {
    // Nothing is undone on a refusal: keys written before it stay in the document.
    for (const auto& [key, value] : values) {
        if (!doc.write_string(section, key, value))
            return false;
    }
    return true;
}

TEST(ini_document, settings_written_into_an_empty_text) {
    ini_document doc;
    ASSERT_TRUE(write_all(doc, "Params",
                          {{"Hints", "1"},
                           {"Home City Index", "0"},
                           {"Current City Index", "5"},
                           {"Locked", "1"},
                           {"Hint Form", "1"}}));
    // The first write creates the section, later ones go below it in the order given. An empty
    // text has no line ends to copy, so CR LF is used.
    EXPECT_EQ(
        doc.content(),
        "[Params]\r\nHints=1\r\nHome City Index=0\r\nCurrent City Index=5\r\nLocked=1\r\nHint Form=1\r\n");
}

TEST(ini_document, replacing_a_value_leaves_every_other_line_as_it_was) {
    ini_document doc("; Horavia settings\r\n"
                     "[Window]\r\n"
                     "Left = 10\r\n"
                     "\r\n"
                     "[params]\r\n"
                     "  HINTS = yes  \r\n"
                     "Current City Index=0x05\r\n"
                     "; keep me\r\n"
                     "Extra=\t tabbed \r\n"
                     "\r\n");
    // Only the value is exchanged. The indent, the key's own spelling and the blank after "="
    // stay, while the blanks behind the old value go with it: "  HINTS = yes  " becomes "  HINTS =
    // 0".
    ASSERT_TRUE(doc.write_string("Params", "Hints", "0"));
    ASSERT_TRUE(doc.write_string("PARAMS", "current city index", "7"));
    EXPECT_EQ(doc.content(), "; Horavia settings\r\n"
                             "[Window]\r\n"
                             "Left = 10\r\n"
                             "\r\n"
                             "[params]\r\n"
                             "  HINTS = 0\r\n"
                             "Current City Index=7\r\n"
                             "; keep me\r\n"
                             "Extra=\t tabbed \r\n"
                             "\r\n");
    EXPECT_EQ(ini_document(doc.content()).read_string("Params", "Current City Index"), "7");
}

TEST(ini_document, a_missing_key_goes_at_the_end_of_its_section_above_trailing_blank_lines) {
    ini_document doc("[Params]\r\n"
                     "Hints=1\r\n"
                     "\r\n"
                     "; the window\r\n"
                     "[Window]\r\n"
                     "Left=3\r\n");
    // The new line goes right below "Hints=1", above the blank line and the comment, so "; the
    // window" stays next to the section it describes.
    ASSERT_TRUE(doc.write_string("Params", "Locked", "1"));
    ASSERT_TRUE(doc.write_string("Window", "Top", "4"));
    EXPECT_EQ(doc.content(), "[Params]\r\n"
                             "Hints=1\r\n"
                             "Locked=1\r\n"
                             "\r\n"
                             "; the window\r\n"
                             "[Window]\r\n"
                             "Left=3\r\n"
                             "Top=4\r\n");
}

TEST(ini_document, a_missing_section_is_added_at_the_end_in_the_texts_own_line_ends) {
    ini_document doc("[Window]\nLeft=3"); // LF line ends, no line end on the last line
    // The last line must first get the line end it lacks, or the header would run on as
    // "Left=3[Params]".
    ASSERT_TRUE(write_all(doc, "Params", {{"Hints", "1"}, {"Home City Index", "2"}}));
    EXPECT_EQ(doc.content(), "[Window]\nLeft=3\n[Params]\nHints=1\nHome City Index=2\n");
}

TEST(ini_document, a_value_written_in_the_middle_keeps_a_last_line_without_line_end) {
    ini_document doc("[Params]\r\nHints=1\r\n[Window]\r\nLeft=3");
    // Both writes land above "[Window]", so the unfinished last line is not touched and gets no
    // line end.
    ASSERT_TRUE(write_all(doc, "Params", {{"Hints", "0"}, {"Locked", "1"}}));
    EXPECT_EQ(doc.content(), "[Params]\r\nHints=0\r\nLocked=1\r\n[Window]\r\nLeft=3");
}

TEST(ini_document, written_values_read_back_from_its_text) {
    ini_document doc;
    // "City" comes twice in one list, so the second write meets a key that the first has just
    // added.
    ASSERT_TRUE(
        write_all(doc, "Params", {{"City", "São Paulo"}, {"Home City Index", "-12"}, {"City", "Lima"}}));
    const ini_document again(doc.content());
    EXPECT_EQ(again.read_string("Params", "City"), "Lima") << "a second write replaces the first";
    EXPECT_EQ(again.read_string("Params", "Home City Index"), "-12");
    EXPECT_EQ(doc.read_string("Params", "City"), "Lima") << "the writer's own view agrees";
}

TEST(ini_document, only_the_first_of_duplicate_keys_is_replaced) {
    ini_document doc("[Params]\r\nHints=1\r\nHints=1\r\n");
    // Reading takes the first of two keys, so changing that one is enough for the new value to be
    // seen.
    ASSERT_TRUE(doc.write_string("Params", "Hints", "0"));
    EXPECT_EQ(doc.content(), "[Params]\r\nHints=0\r\nHints=1\r\n");
    EXPECT_EQ(ini_document(doc.content()).read_string("Params", "Hints"), "0");
}

struct bad_write {
    const char* name;
    const char* section;
    const char* key;
    // A string and not a pointer, as one row builds its value at run time.
    std::string value;
};

class bad_write_test : public ::testing::TestWithParam<bad_write> {};

// Names and values that would come back as something else are refused, and
// the text stays as it was.
TEST_P(bad_write_test, is_refused_and_the_text_is_untouched) {
    const std::string before = "[Params]\r\nHints=1\r\n";
    ini_document doc(before);
    EXPECT_FALSE(doc.write_string(GetParam().section, GetParam().key, GetParam().value));
    EXPECT_EQ(doc.content(), before);
}

// Each row would read back differently if written. "1\r\n[Evil]" would open a new section, "A=B"
// would become key "A" with value "B=1", and ";Hints" would be a comment. Blanks around a value
// are dropped on reading, so " 1" would return as "1", and 1024 characters would lose their last.
INSTANTIATE_TEST_SUITE_P(names, bad_write_test,
                         ::testing::Values(bad_write{"line_break_in_value", "Params", "Hints", "1\r\n[Evil]"},
                                           bad_write{"line_break_in_key", "Params", "A\nB", "1"},
                                           bad_write{"line_break_in_section", "Par\rams", "Hints", "1"},
                                           bad_write{"equals_in_key", "Params", "A=B", "1"},
                                           bad_write{"empty_key", "Params", "  ", "1"},
                                           bad_write{"comment_key", "Params", ";Hints", "1"},
                                           bad_write{"bracket_in_section", "Par]ams", "Hints", "1"},
                                           bad_write{"blank_before_value", "Params", "Hints", " 1"},
                                           bad_write{"tab_after_value", "Params", "Hints", "1\t"},
                                           bad_write{"value_longer_than_read", "Params", "Hints",
                                                     std::string(1024, '1')}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
