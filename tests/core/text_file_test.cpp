/*
 * Reads text held in memory as lines and as 32-bit integers through one reader, and right-aligns
 * numbers in a field. read_line, read_int and skip_line move the same position, so their order
 * matters: after the last number on a line the caller has to skip to the next line before reading
 * a name. A CR, with one LF directly behind it, ends a line, and Ctrl-Z ends the content wherever
 * it stands. Reading at the end gives an empty line or 0, while a malformed or out-of-range number
 * raises an error.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "support/error_of.h"

namespace horavia {
namespace {

using testing::io_error_kind_of;

// --- names: what read_line returns line after line until the end -------------

struct lines_case {
    const char* label;
    std::string content;
    std::vector<std::string> lines;
    friend void PrintTo(const lines_case& c, std::ostream* os) { *os << c.label; }
};

// The end is tested before each read, so a final CR LF adds no empty entry. The returned text
// could not stop the loop, because a blank line and a read at the end both give an empty string.
std::vector<std::string> all_lines(const std::string& content) {
    text_reader in(content);
    std::vector<std::string> lines;
    while (!in.eof())
        lines.push_back(in.read_line());
    return lines;
}

class read_line_test : public ::testing::TestWithParam<lines_case> {};

TEST_P(read_line_test, splits_the_content_into_these_lines) {
    EXPECT_EQ(all_lines(GetParam().content), GetParam().lines);
}

// The literals are split after \x1a because a hex escape takes in every hex digit that follows, so
// a b or c directly behind it would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    text_reader, read_line_test,
    ::testing::Values(lines_case{"crlf_ends", "France\r\nItaly\r\n", {"France", "Italy"}},
                      lines_case{"last_line_without_crlf", "France\r\nItaly", {"France", "Italy"}},
                      lines_case{"blank_line_is_a_line", "France\r\n\r\nItaly\r\n", {"France", "", "Italy"}},
                      lines_case{"blanks_belong_to_the_name", "  New York \r\n", {"  New York "}},
                      lines_case{"lf_alone_is_an_ordinary_character", "a\nb\nc\n", {"a\nb\nc\n"}},
                      lines_case{"cr_alone_ends_a_line", "a\rb\r", {"a", "b"}},
                      lines_case{"only_one_lf_goes_with_a_cr", "a\r\n\nb\r\n", {"a", "\nb"}},
                      lines_case{"ctrl_z_ends_the_file",
                                 "a\r\nb\x1a"
                                 "c\r\nd\r\n",
                                 {"a", "b"}},
                      lines_case{"ctrl_z_at_a_line_start",
                                 "a\r\n\x1a"
                                 "b\r\n",
                                 {"a"}},
                      lines_case{"bytes_above_127_are_kept", "Z\xfcrich\x80\xff\r\n", {"Z\xfcrich\x80\xff"}}),
    [](const auto& row) { return std::string(row.param.label); });

// Content that stops early yields empty names and zeros, so eof() is what tells these from a real
// blank line or a real 0.
TEST(text_reader, empty_content_is_at_its_end_and_reads_an_empty_name) {
    text_reader in("");
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(in.read_line(), "");
    EXPECT_EQ(in.read_int(), 0);
}

TEST(text_reader, a_file_starting_with_ctrl_z_is_empty) {
    EXPECT_TRUE(text_reader("\x1a"
                            "France\r\n")
                    .eof());
}

// --- integers ----------------------------------------------------------------

struct ints_case {
    const char* label;
    std::string content;
    std::vector<std::int32_t> values; // what successive read_int calls return
    friend void PrintTo(const ints_case& c, std::ostream* os) { *os << c.label; }
};

class read_int_test : public ::testing::TestWithParam<ints_case> {};

TEST_P(read_int_test, reads_these_values) {
    text_reader in(GetParam().content);
    std::vector<std::int32_t> got;
    // The expected list sets how many reads are made. A row such as {5, 0, 0} therefore reads
    // twice more after the content has run out.
    for (std::size_t i = 0; i < GetParam().values.size(); ++i)
        got.push_back(in.read_int());
    EXPECT_EQ(got, GetParam().values);
}

// In the long word the first read takes the 32 zeros and returns 0, the second goes on at once
// with 12, and the blank then separates the 3.
INSTANTIATE_TEST_SUITE_P(
    text_reader, read_int_test,
    ::testing::Values(ints_case{"blank_separated", "-100 1 7", {-100, 1, 7}},
                      ints_case{"plus_sign", "+25", {25}}, ints_case{"leading_zeros", "007", {7}},
                      ints_case{"range_ends", "2147483647 -2147483648", {2147483647, -2147483648}},
                      ints_case{"split_over_lines", "-100\r\n1\r\n\r\n7", {-100, 1, 7}},
                      ints_case{"tabs_and_control_characters_separate",
                                "\t5\x01\x02"
                                "6\x1f",
                                {5, 6}},
                      ints_case{"lf_only_separates", "1\n2", {1, 2}},
                      ints_case{"at_the_end_of_the_file_reads_0", "5  \r\n", {5, 0, 0}},
                      ints_case{"ctrl_z_ends_a_word",
                                "12\x1a"
                                "34",
                                {12, 0}},
                      // A word is at most 32 characters; the rest is the next word.
                      ints_case{"long_word_is_read_in_pieces", std::string(32, '0') + "12 3", {0, 12, 3}}),
    [](const auto& row) { return std::string(row.param.label); });

class bad_int_test : public ::testing::TestWithParam<std::pair<const char*, std::string>> {};

// Comparing the kind of the error, and not just that one was thrown, keeps a bad number distinct
// from other I/O failures.
TEST_P(bad_int_test, is_invalid_numeric_input) {
    text_reader in(GetParam().second);
    EXPECT_EQ(io_error_kind_of([&] { in.read_int(); }), io_error_kind::invalid_numeric);
}

// A sign followed by a blank is a whole word without digits, so the 5 in "- 5" does not rescue it.
// The 33 ones are cut after 32 characters, and that first piece is already far above 2147483647.
INSTANTIATE_TEST_SUITE_P(
    text_reader, bad_int_test,
    ::testing::Values(std::pair<const char*, std::string>{"digit_and_letter", "12a"},
                      std::pair<const char*, std::string>{"letter_inside", "50O0"},
                      std::pair<const char*, std::string>{"sign_alone", "- 5"},
                      std::pair<const char*, std::string>{"two_signs", "+-5"},
                      std::pair<const char*, std::string>{"hexadecimal", "$1F"},
                      std::pair<const char*, std::string>{"c_hexadecimal", "0x1F"},
                      std::pair<const char*, std::string>{"decimal_point", "1.5"},
                      std::pair<const char*, std::string>{"just_too_big", "2147483648"},
                      std::pair<const char*, std::string>{"just_too_small", "-2147483649"},
                      std::pair<const char*, std::string>{"thirty_three_digits", std::string(33, '1')}),
    [](const auto& row) { return std::string(row.param.first); });

TEST(text_reader, skip_line_after_numbers_ignores_the_rest_of_their_line) {
    text_reader in("-100 1 7 word 99\r\nNext zone\r\n");
    EXPECT_EQ(in.read_int(), -100);
    EXPECT_EQ(in.read_int(), 1);
    EXPECT_EQ(in.read_int(), 7);
    // The position is right behind the 7 here. Skipping drops the rest of the line together with
    // its line end, so "word" is never parsed as a number.
    in.skip_line();
    EXPECT_EQ(in.read_line(), "Next zone");
    EXPECT_TRUE(in.eof());
}

TEST(text_reader, a_number_does_not_consume_its_line_end) {
    // Without skip_line the next name would be the empty rest of the number line.
    text_reader in("5\r\nName\r\n");
    // The read stops in front of the CR. The next read_line returns the nothing between the 5 and
    // the CR and takes the line end, which leaves the call after it on Name.
    EXPECT_EQ(in.read_int(), 5);
    EXPECT_EQ(in.read_line(), "");
    EXPECT_EQ(in.read_line(), "Name");
}

// --- pad_left ----------------------------------------------------------------

TEST(pad_left, right_aligns_and_writes_long_values_in_full) {
    // The width is a minimum. The smallest 32-bit value needs 11 characters and is written whole
    // in a field of 8, since cutting it would change the number.
    EXPECT_EQ(pad_left(7, 5), "    7");
    EXPECT_EQ(pad_left(-12, 6), "   -12");
    EXPECT_EQ(pad_left(12345, 5), "12345");
    EXPECT_EQ(pad_left(-2147483648LL, 8), "-2147483648");
    EXPECT_EQ(pad_left(0, 0), "0");
}

} // namespace
} // namespace horavia
